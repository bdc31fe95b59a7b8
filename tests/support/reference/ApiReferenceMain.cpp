// Writes the script reference of a client booted as the game's would be, with every export that boot registers.

#include "base/Error.h"
#include "base/Files.h"
#include "script/ScriptManager.h"
#include "support/ApiReference.h"
#include "support/TestClient.h"

#include <fmt/format.h>

int main(int count, char** values) try {
    if (count != 2)
        throw vantor::Error("usage: api_reference FILE.md");
    vantor::test::TestClient client;
    client.Config["LogEnable"] = "false"; // The boot's own news is no concern of a reference.
    client.Boot();
    const std::string reference = vantor::test::WriteApiReference(*vantor::ScriptManager::Instance().GetLuaState());
    vantor::WriteFile(values[1], vantor::AsBytes(reference));
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
