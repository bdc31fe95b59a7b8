// The shell and Lua snippets of the README and the guides run as written, with the built programs, so that a reader
// who pastes one gets what the text says. A snippet that cannot run alone is marked so just above its fence, with
// the reason: <!-- not run: REASON -->.

#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "support/Program.h"
#include "support/ProjectPaths.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vantor::test {
namespace {

struct Snippet {
    std::string file;
    int line = 0; // Of the opening fence.
    std::string language;
    std::string text;
    std::string notRunBecause;
};

constexpr std::string_view kNotRun = "<!-- not run: ";

std::vector<Snippet> ReadSnippets(const std::string& file) {
    const std::optional<Bytes> content = ReadFile(SourcePath(file));
    if (!content)
        throw Error("{} is missing", file);
    std::vector<Snippet> snippets;
    std::optional<Snippet> open;
    std::string previous;
    int number = 0;
    for (std::string_view rest = AsText(*content); !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string line(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        ++number;
        if (!line.starts_with("```")) {
            if (open)
                open->text += line + "\n";
            else if (!line.empty())
                previous = line;
            continue;
        }
        if (open) {
            snippets.push_back(std::move(*open));
            open.reset();
            continue;
        }
        open = Snippet{file, number, line.substr(3), "", ""};
        if (previous.starts_with(kNotRun) && previous.ends_with(" -->"))
            open->notRunBecause = previous.substr(kNotRun.size(), previous.size() - kNotRun.size() - 4);
    }
    if (open)
        throw Error("{}:{}: the snippet is not closed", file, open->line);
    return snippets;
}

std::vector<Snippet> RunnableSnippets() {
    std::vector<Snippet> runnable;
    for (const char* file :
         {"README.md", "docs/architecture.md", "docs/content.md", "docs/scripts.md", "docs/porting.md"})
        for (Snippet& snippet : ReadSnippets(file))
            if (snippet.language == "sh" || snippet.language == "lua")
                runnable.push_back(std::move(snippet));
    return runnable;
}

std::string Where(const Snippet& snippet) {
    return fmt::format("{}:{}", snippet.file, snippet.line);
}

/// A folder laid out as the project's top, whose build/bin holds the built programs and whose sample is the
/// project's, where a snippet writes what it makes.
struct ProjectCopy {
    ProjectCopy() {
        std::filesystem::create_directories(folder / "build");
        std::filesystem::create_directory_symlink(BuildPath("bin"), folder / "build/bin");
        std::filesystem::create_directory_symlink(SourcePath("sample"), folder / "sample");
    }

    std::pair<int, std::string> Run(const std::string& script) const {
        const std::string path = folder.Write("snippet.sh", script);
        Program shell("/bin/bash",
                      {"-euo", "pipefail", "-c", fmt::format("cd '{}' && . '{}'", folder.GetPath(), path)});
        const int code = shell.Wait();
        return {code, shell.GetOutput()};
    }

    TempFolder folder;
};

/// A game in the "dev" mode whose Start runs the snippet and quits.
std::string AsGame(const Snippet& snippet) {
    return fmt::format(R"(mkdir -p build/snippet/content/scripts.ab
echo '{{"GameMode": "dev", "FPS": 60}}' > build/snippet/content/config.json
cat > build/snippet/content/scripts.ab/main.lua <<'SNIPPET'
local main = {{}}
function main.Start()
{}
    print("the snippet ran")
    Engine.Application.Quit()
end
return main
SNIPPET
build/bin/vantor-pack build/snippet/content --out build/snippet/app
build/bin/vantor-client --app build/snippet/app --save build/snippet/save --display none --frames 300
)",
                       snippet.text);
}

TEST(DocumentSnippets, EachRunsOrSaysWhyNot) {
    const std::vector<Snippet> snippets = RunnableSnippets();
    ASSERT_GE(snippets.size(), 8u) << "the snippets are not found";
    for (const Snippet& snippet : snippets) {
        SCOPED_TRACE(Where(snippet));
        if (!snippet.notRunBecause.empty())
            continue;
        const ProjectCopy project;
        const auto [code, output] = project.Run(snippet.language == "sh" ? snippet.text : AsGame(snippet));
        EXPECT_EQ(code, 0) << output;
        EXPECT_THAT(output, testing::Not(testing::HasSubstr("[script error]")));
        if (snippet.language == "lua") {
            EXPECT_THAT(output, testing::HasSubstr("the snippet ran"));
        }
    }
}

// What the guides promise of the snippets' output, checked where a reader would look for it.
TEST(DocumentSnippets, TheFirstScriptCountsItsVisits) {
    const std::vector<Snippet> snippets = ReadSnippets("README.md");
    const auto first = std::find_if(snippets.begin(), snippets.end(),
                                    [](const Snippet& s) { return Contains(s.text, "build/hello/content"); });
    ASSERT_NE(first, snippets.end());
    const ProjectCopy project;
    for (const char* visit : {"visit 1\t2", "visit 2\t2"}) {
        const auto [code, output] = project.Run(first->text);
        EXPECT_EQ(code, 0) << output;
        EXPECT_THAT(output, testing::HasSubstr(visit));
    }
}

} // namespace
} // namespace vantor::test
