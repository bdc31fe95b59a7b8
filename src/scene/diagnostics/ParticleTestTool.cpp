/*
 * Lists the effect folders for the measuring scripts and writes or deletes their report.
 * CreateEffInfoList fills the shared effPathArr and the text file from the same strings, so the
 * two agree in content and order.
 */
#include "scene/diagnostics/ParticleTestTool.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/GameTool.h"
#include "engine/world/Application.h"

#include <algorithm>
#include <filesystem>

namespace vantor {
namespace {

namespace fs = std::filesystem;
using engine::Application;

std::string GetReportPath() {
    return Application::GetDataPath() + "/effInfoList.xls";
}

/// Sorted, so that the list is the same on every machine.
std::vector<fs::path> ListFolders(const fs::path& parent) {
    std::vector<fs::path> folders;
    std::error_code missing;
    // With the error code, a folder that can't be opened yields no entries instead of an
    // exception, so the result is then empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(parent, missing))
        if (entry.is_directory())
            folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

} // namespace

void ParticleTestTool::CreateEffInfoList() {
    Log::Info("{}", Application::GetPackagedPath());
    const fs::path resources = fs::path(Application::GetDataPath()) / "resources";
    effPathArr.clear();
    std::string lines;
    for (const fs::path& kind : ListFolders(resources / "effect")) {
        if (const std::string name = kind.filename(); Contains(name, "atlas") || Contains(name, "mesh"))
            continue;
        // Paths are kept relative to resources with forward slashes: resources/effect/buff/fire
        // becomes effect/buff/fire.
        for (const fs::path& effect : ListFolders(kind))
            lines += effPathArr.emplace_back(effect.lexically_relative(resources).generic_string()) + "\n";
    }
    // The qualifier is needed because the class's own WriteFile hides the free function inside its
    // members.
    vantor::WriteFile(Application::GetPackagedPath() + "/effInfoList.txt", AsBytes(lines));
}

void ParticleTestTool::WriteFile(std::string_view text) {
    vantor::WriteFile(GetReportPath(), AsBytes(text));
}

void ParticleTestTool::DelFile() {
    // A report that does not exist is not an error, but another failure throws a filesystem error.
    fs::remove(GetReportPath());
}

int ParticleTestTool::GetProcessCpuRate() {
    return GameTool::GetProcessCpuRate();
}

std::uintmax_t ParticleTestTool::GetDirectoryLength(const std::string& folder) {
    std::uintmax_t total = 0;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing))
        total += entry.is_regular_file() ? entry.file_size() : 0;
    return total;
}

} // namespace vantor
