// Runs one *_test.lua file in a booted client; harness.lua says how to write one.

#include "base/Files.h"
#include "binding/Exports.h"
#include "engine/video/TestFilm.h"
#include "script/ScriptManager.h"
#include "support/CannedHttpServer.h"
#include "support/ProjectPaths.h"
#include "support/TestClient.h"
#include "support/TestSounds.h"

#include <cstdio>
#include <fstream>

namespace vantor::test {
namespace {

/// The fixture as scripts see it.
struct Test {
    static inline TestClient* sClient = nullptr;
    static inline CannedHttpServer* sServer = nullptr;

    static void Step(int frames, float seconds) { sClient->Step(frames, seconds); }
    static bool StepUntil(const std::function<bool()>& done) { return sClient->StepUntil(done); }
    static int CountLogged(std::string_view piece) { return sClient->Logged.Count(piece); }
    static void ClearLog() { sClient->Logged.Clear(); }
    /// Writes below the application data folder and returns the full path.
    static std::string WriteFile(std::string_view path, ByteView content) {
        return sClient->App.Write(path, AsText(content));
    }
    static Bytes MakeFilm(float seconds) { return engine::TestFilm{.seconds = seconds}.Encode(); }
    /// An address of the loopback server that CannedHttpServer.h describes.
    static std::string WebAddress(std::string_view path) { return sServer->GetUrl(path); }
    /// A file of the harness or of the test, since the scripts' own dofile and loadfile read only the game's scripts.
    static std::optional<std::string> ReadSource(const std::string& path) {
        const std::optional<Bytes> content = ReadFile(path);
        return content ? std::optional<std::string>(AsText(*content)) : std::nullopt;
    }
};

void ExportFixture(lua_State* lua) {
    binding::Exports(lua)
        .Class<Test>("Test")
        .Static<&Test::Step>("Step")
        .Static<&Test::StepUntil>("StepUntil")
        .Static<&Test::CountLogged>("CountLogged")
        .Static<&Test::ClearLog>("ClearLog")
        .Static<&Test::WriteFile>("WriteFile")
        .Static<&Test::MakeFilm>("MakeFilm")
        .Static<&Test::WebAddress>("WebAddress")
        .Static<&Test::ReadSource>("ReadSource")
        .Static<&MakeWav>("MakeWav");
}

void RunFile(const std::string& path) {
    std::string firstLine;
    std::getline(std::ifstream(path), firstLine);
    int width = 1334;
    int height = 750;
    const bool draws = std::sscanf(firstLine.c_str(), "-- display: %dx%d", &width, &height) == 2;

    // Before the client, which lets go of its requests first.
    CannedHttpServer server;
    Test::sServer = &server;
    TestClient client(draws ? engine::DisplayMode::Offscreen : engine::DisplayMode::None, width, height);
    Test::sClient = &client;
    client.Boot();
    ScriptManager::Instance().GetLuaState()->Protected([](lua_State* lua) { ExportFixture(lua); });
    // The harness's own modules are no game scripts, so they come from a searcher of its own.
    TestClient::Run(fmt::format("local function source(path) local text = Test.ReadSource(path) "
                                "if not text then return nil, 'cannot read ' .. path end "
                                "return load(text, '@' .. path) end "
                                "table.insert(package.searchers, function(name) "
                                "return source([[{0}/]] .. name .. '.lua') or '\\n\\tno harness file' end) "
                                "require('harness') assert(source([[{1}]]))() run_cases()",
                                SourcePath("tests/support/lua"), path));
}

} // namespace
} // namespace vantor::test

int main(int count, char** values) try {
    if (count != 2)
        throw vantor::Error("usage: script_test_runner FILE_test.lua");
    vantor::test::RunFile(values[1]);
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
