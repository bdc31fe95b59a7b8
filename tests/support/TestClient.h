#pragma once

#include "base/StringMap.h"
#include "support/TestEngine.h"

namespace vantor::test {

/// A whole client on a stepped clock. Unless Config says otherwise it reads raw scripts from scripts/ and assets
/// from resources/ in the App folder, and looks for no update.
class TestClient : public TestEngine {
public:
    using TestEngine::TestEngine;

    /// Becomes config.game.
    StringMap Config = {{"GameMode", "dev"},
                        {"LogEnable", "true"},
                        {"ResRawMode", "true"},
                        {"ScriptRawMode", "true"},
                        {"ScriptRawPath", "scripts"}};

    /// Writes a raw script module, such as "main".
    void WriteScript(std::string_view path, std::string_view source) const;

    /// Loads the host's scene. Without a module "main", one is provided whose functions all do nothing.
    void Launch();
    /// Launch, and step until Playing. Throws if it is never reached.
    void Boot();

    /// Runs a chunk in the game's state. Throws its error.
    static void Run(std::string_view source);
    /// The value of a Lua expression, as tostring gives it.
    static std::string Eval(std::string_view expression);
};

} // namespace vantor::test
