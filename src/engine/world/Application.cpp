/*
 * Keeps the process's two folders and ends the loop with a failure code on request.
 */
#include "engine/world/Application.h"

#include "base/Permanent.h"

#include <fmt/core.h>

#include <filesystem>

namespace vantor::engine {
namespace {

struct Folders {
    std::string data;
    std::string save;
};

Folders& GetFolders() {
    static Folders& folders = MakePermanent<Folders>();
    return folders;
}

std::string Absolute(const std::string& folder) {
    // The empty part makes the path end in a slash, which parent_path then drops: "/a/b/../c"
    // becomes "/a/c/" and then "/a/c".
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

} // namespace

void Application::SetFolders(const std::string& dataPath, const std::string& savePath) {
    GetFolders() = {Absolute(dataPath), Absolute(savePath)};
}

const std::string& Application::GetDataPath() {
    return GetFolders().data;
}

const std::string& Application::GetSavePath() {
    return GetFolders().save;
}

void Application::Fail() {
    // Set before the atomic flag, so that a thread that sees IsQuitting also sees the code.
    sExitCode = 1;
    Quit();
}

void Application::Abort(std::string_view reason) {
    fmt::print(stderr, "{}\n", reason);
    Fail();
}

} // namespace vantor::engine
