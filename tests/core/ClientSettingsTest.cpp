/*
 * Checks the table of client settings from three sides: the verdict on a single value, the
 * suggestion for a mistyped name, and the guide's description of the table. CheckValue and
 * FindNearest are tried on their own first, then through Check, which turns a whole configuration
 * into a list of problems. The last test rebuilds the guide's rows from ClientSettings::All, so a
 * changed name, kind, range, default or order must be changed in the guide too.
 */
#include "core/config/ClientSettings.h"

#include "base/Files.h"
#include "base/Text.h"
#include "support/ProjectPaths.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vantor {
namespace {

TEST(ClientSettingsTest, AValueOfTheWrongKindOrOutOfRangeIsNamed) {
    // A null third column means that the value is accepted; otherwise it is a part of the message.
    // DownloadPriority has no range of its own, so -5 passes, while 9999999999 does not fit an int
    // and gets a message that names no range.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"FPS", "60", nullptr},
        {"FPS", " +1 ", nullptr},
        {"FPS", "0", R"("FPS" must be a whole number from 1 to 240, not "0")"},
        {"FPS", "-30", "from 1 to 240"},
        {"FPS", "241", "from 1 to 240"},
        {"FPS", "30.5", R"(not "30.5")"},
        {"FPS", "sixty", R"(not "sixty")"},
        {"FPS", "", R"(not "")"},
        {"Splash", "2147483648", "from 0 to 100"},
        {"LogMode", "4", "from 0 to 3"},
        {"DownloadPriority", "-5", nullptr},
        {"DownloadPriority", "9999999999", R"("DownloadPriority" must be a whole number, not)"},
        {"LogEnable", "True", nullptr},
        {"LogEnable", " false ", nullptr},
        {"LogEnable", "yes", R"("LogEnable" must be true or false, not "yes")"},
        {"LogEnable", "1", "true or false"},
        {"ChannelID", "anything at all", nullptr},
    };
    for (const auto& [name, value, problem] : cases) {
        const std::optional<std::string> found = ClientSettings::CheckValue(*ClientSettings::Find(name), value);
        if (problem)
            EXPECT_THAT(found, testing::Optional(testing::HasSubstr(problem))) << name << " " << value;
        else
            EXPECT_EQ(found, std::nullopt) << name << " " << value;
    }
}

TEST(ClientSettingsTest, AMistypedNameGetsTheNearestSettingAndTheGamesOwnKeysPass) {
    // Null covers two cases: a name that is already right, such as GameMode, and one with no
    // setting near enough to suggest. A difference in case alone still gets a suggestion, as fps
    // does.
    const std::pair<const char*, const char*> cases[] = {
        {"GameMod", "GameMode"}, {"FSP", "FPS"}, {"fps", "FPS"},        {"LogEnabled", "LogEnable"},
        {"logmdoe", "LogMode"},  {"Uid", "uid"}, {"GameHost", nullptr}, {"GamePort", nullptr},
        {"Tour", nullptr},       {"A", nullptr}, {"GameMode", nullptr}, {"TourPatience", nullptr},
    };
    for (const auto& [name, nearest] : cases)
        EXPECT_EQ(ClientSettings::FindNearest(name), nearest ? std::optional<std::string_view>(nearest) : std::nullopt)
            << name;

    // Four entries give two problems: a bad value is an error, an unknown name merely a warning.
    // GameHost is no client setting, yet it passes without a word.
    const StringMap config = {{"FPS", "0"}, {"FSP", "60"}, {"GameHost", "127.0.0.1"}, {"LogEnable", "True"}};
    const std::vector<SettingProblem> problems = ClientSettings::Check(config);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_TRUE(problems[0].isError);
    EXPECT_EQ(problems[0].message, R"(config: "FPS" must be a whole number from 1 to 240, not "0")");
    EXPECT_FALSE(problems[1].isError);
    EXPECT_EQ(problems[1].message, R"(config: unknown setting "FSP"; did you mean "FPS"?)");
}

/// The table of docs/content.md gives every setting, in the same order, with the kind and default the client has.
TEST(ClientSettingsTest, TheGuidesTableIsTheReadersTable) {
    const std::string guide(AsText(ReadFile(test::SourcePath("docs/content.md")).value()));
    const std::string header = "| setting | kind | default | meaning |\n|---|---|---|---|\n";
    const std::size_t start = guide.find(header);
    ASSERT_NE(start, std::string::npos);
    std::vector<std::string> documented;
    // Starts at the first row below the header and ends at the first line that does not begin with
    // a pipe.
    for (std::size_t line = start + header.size(); guide.compare(line, 1, "|") == 0;
         line = guide.find('\n', line) + 1) {
        const std::string row = guide.substr(line, guide.find('\n', line) - line);
        // The closing pipe has no space after it, so the last " | " is the one before the meaning.
        // A row for FPS is thus cut to "| `FPS` | a whole number from 1 to 240 | 30", the form
        // built below.
        documented.push_back(row.substr(0, row.rfind(" | ")));
    }

    std::vector<std::string> expected;
    for (const ClientSetting& setting : ClientSettings::All()) {
        std::string kind = "text";
        if (setting.kind == ClientSetting::Kind::Boolean)
            kind = "true or false";
        else if (setting.kind == ClientSetting::Kind::Integer)
            kind = setting.least == INT_MIN ? "a whole number"
                                            : fmt::format("a whole number from {} to {}", setting.least, setting.most);
        const std::string fallback = setting.fallback.empty() ? "none"
                                     : setting.kind == ClientSetting::Kind::Text
                                         ? fmt::format("\"{}\"", setting.fallback)
                                         : std::string(setting.fallback);
        expected.push_back(fmt::format("| `{}` | {} | {}", setting.name, kind, fallback));
    }
    EXPECT_EQ(documented, expected);
}

} // namespace
} // namespace vantor
