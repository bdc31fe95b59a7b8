#include "base/Error.h"
#include "base/Log.h"
#include "boot/Layers.h"
#include "core/config/ClientSettings.h"
#include "engine/Engine.h"
#include "pack/Packer.h"
#include "pack/StartScript.h"

#include <CLI/CLI.hpp>

#include <filesystem>

using namespace vantor;

namespace {

struct Arguments {
    std::vector<std::string> content;
    std::string out;
    std::optional<int> release;
    std::vector<std::string> settings;
};

void Describe(CLI::App& commandLine, Arguments& arguments) {
    commandLine.add_option("content", arguments.content, "Content folders; later ones override files of earlier ones")
        ->required();
    commandLine.add_option("--out", arguments.out, "The application folder, or the resource server's, to write")
        ->required();
    CLI::Option* release =
        commandLine.add_option("--release", arguments.release, "Write the release with this number for the server")
            ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    commandLine.add_option("--set", arguments.settings, "KEY=VALUE, to override config.json; once for each pair")
        ->allow_extra_args(false)
        ->excludes(release);
}

/// A pair after one --set is taken for a content folder, the one place where a mistyped command line can look right.
void CheckFolders(const Arguments& arguments) {
    for (const std::string& folder : arguments.content)
        if (!std::filesystem::is_directory(folder))
            throw Error("{} is not a content folder{}", folder,
                        folder.find('=') == std::string::npos ? "" : "; give --set once for each KEY=VALUE");
}

/// The client would warn about the same problems, and take the default in place of a value it cannot use.
void CheckSettings(const StringMap& config) {
    const std::vector<SettingProblem> problems = ClientSettings::Check(config);
    for (const SettingProblem& problem : problems)
        if (!problem.isError)
            fmt::print(stderr, "vantor-pack: {}\n", problem.message);
    for (const SettingProblem& problem : problems)
        if (problem.isError)
            throw Error("{}", problem.message);
}

void Pack(const Arguments& arguments) {
    CheckFolders(arguments);
    Log::SetEnabled(false); // Whatever is wrong with the content comes out as one error.
    const engine::Engine engine({arguments.out, arguments.out});
    ConnectLayers();

    pack::Content content = pack::Content::Read(arguments.content);
    for (const std::string& setting : arguments.settings) {
        const std::size_t equals = setting.find('=');
        if (equals == std::string::npos || equals == 0)
            throw Error("--set: {} is not KEY=VALUE", setting);
        content.config[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
    CheckSettings(content.config);
    // A warning, not an error: a first content folder may be packed before it has any script.
    if (const std::optional<std::string> missing = pack::FindMissingStartScript(content))
        fmt::print(stderr, "vantor-pack: warning: {}\n", *missing);
    if (arguments.release)
        pack::PackRelease(content, *arguments.release, arguments.out);
    else
        pack::PackApplication(content, arguments.out);
}

} // namespace

int main(int count, char** values) {
    CLI::App commandLine("Packs content into an application folder, or into a release for the resource server.",
                         "vantor-pack");
    Arguments arguments;
    Describe(commandLine, arguments);
    try {
        commandLine.parse(count, values);
        Pack(arguments);
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "vantor-pack: {}\n", failure.what());
        return 2;
    }
}
