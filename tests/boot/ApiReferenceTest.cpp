#include "support/ApiReference.h"

#include "base/Files.h"
#include "script/ScriptManager.h"
#include "support/ProjectPaths.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

#include <set>

namespace vantor {
namespace {

std::multiset<std::string_view> Lines(std::string_view text) {
    std::multiset<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

/// The lines of `a` that `b` lacks, a few of them.
std::string Missing(const std::multiset<std::string_view>& a, const std::multiset<std::string_view>& b) {
    std::vector<std::string_view> missing;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(missing));
    std::string text;
    for (std::size_t i = 0; i < std::min<std::size_t>(missing.size(), 5); ++i)
        text += fmt::format("\n    {}", missing[i]);
    return missing.size() > 5 ? text + fmt::format("\n    and {} more", missing.size() - 5) : text;
}

class ApiReferenceTest : public testing::Test, public test::TestClient {};

// The reference is written from the classes of a booted client, which has every export that boot registers.
TEST_F(ApiReferenceTest, TheKeptReferenceMatchesTheExports) {
    Boot();
    const std::string written = test::WriteApiReference(*ScriptManager::Instance().GetLuaState());
    const std::optional<Bytes> kept = ReadFile(test::SourcePath(test::kApiReferencePath));
    ASSERT_TRUE(kept) << test::kApiReferencePath << " is missing: run " << test::kApiReferenceCommand;
    if (AsText(*kept) == written)
        return;

    const std::multiset<std::string_view> expected = Lines(written);
    const std::multiset<std::string_view> found = Lines(AsText(*kept));
    const std::string added = Missing(expected, found);
    const std::string gone = Missing(found, expected);
    ADD_FAILURE() << test::kApiReferencePath << " is out of date: run " << test::kApiReferenceCommand
                  << (added.empty() && gone.empty()
                          ? "\n  the same lines, in another order: a member moved?"
                          : "\n  lines that the exports give:" + added + "\n  lines that the file has instead:" + gone);
}

// A reader of the reference learns what each class is for and what each member does, not only its types.
TEST_F(ApiReferenceTest, EveryClassAndMemberSaysWhatItDoes) {
    Boot();
    const std::vector<std::string> undescribed = test::FindUndescribed(*ScriptManager::Instance().GetLuaState());
    std::string listed;
    for (const std::string& name : undescribed)
        listed += "\n    " + name;
    EXPECT_TRUE(undescribed.empty()) << undescribed.size() << " exports without a Describe line:" << listed;
}

// Pins the shape of a few lines, so that a change of the writer is seen here and not only as a different file.
TEST_F(ApiReferenceTest, EachClassHasItsBaseAndARowForEveryForm) {
    Boot();
    const std::string written = test::WriteApiReference(*ScriptManager::Instance().GetLuaState());
    for (const char* line : {
             "\n## Engine.Transform\n\n",
             "\nBase: [Engine.Component](#enginecomponent)\n",
             "\n| `GetPosition` | method |  | `number, number, number` | ",
             "\n| `Engine.Bytes` | constructor | `content: Engine.Bytes` | `Engine.Bytes` | ",
             // A hand-written function shows the names that its export gives.
             "\n| `SamplePosition` | static | `x, z, radius, mask` | … | ",
             "\n- **Engine**: [AnimationClip](#engineanimationclip) · [",
         })
        EXPECT_NE(written.find(line), std::string::npos) << line;
}

} // namespace
} // namespace vantor
