/*
 * Gives the script list's names in the package, on the server and on disk, unpacks it into lines
 * and stores a new one. Save writes the bytes still compressed, the form in which Parse takes
 * them.
 */
#include "resources/lists/ScriptList.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/OwnFiles.h"
#include "base/Text.h"
#include "core/io/ZipUtility.h"
#include "engine/world/Application.h"

namespace vantor {

std::string ScriptList::GetPackagedName() {
    return std::string(kName).append(kExt);
}

std::string ScriptList::GetServerName(int version) {
    // Version 12 gives "script_list_12.db".
    return fmt::format("{}_{}.db", kName, version);
}

std::string ScriptList::GetSavePath() {
    std::string path = engine::Application::GetSavePath() + "/_list.db";
    OwnFiles::Claim(path);
    return path;
}

std::optional<std::vector<std::string>> ScriptList::Parse(ByteView compressed) {
    const std::optional<Bytes> text = ZipUtility::UnzipData(compressed);
    if (!text)
        return std::nullopt;
    // The lines are views into the unpacked text, which dies with this call, so they are copied
    // into strings.
    const std::vector<std::string_view> lines = SplitLines(AsText(*text));
    return std::vector<std::string>(lines.begin(), lines.end());
}

bool ScriptList::Save(ByteView compressed) try {
    WriteFile(GetSavePath(), compressed);
    return true;
} catch (const Error& failure) {
    Log::Error("{}", failure.what());
    return false;
}

} // namespace vantor
