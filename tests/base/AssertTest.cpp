/*
 * Checks that assertions evaluate their condition only in builds that have them on, and that a
 * broken contract of the list or of the re-entry guard aborts with a message naming file, line and
 * condition. The death tests run the fatal code in a child process, so the test itself goes on.
 */
#include "base/Assert.h"

#include "base/LiveList.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantor {
namespace {

struct Member {
    LiveListEntry entry;
};

TEST(AssertTest, TheConditionIsEvaluatedOnlyWhereTheAssertionsAreOn) {
    int evaluations = 0;
    VANTOR_ASSERT(++evaluations == 1);
    EXPECT_EQ(evaluations, kAssertions ? 1 : 0);
}

TEST(AssertTest, ABrokenContractAbortsAndNamesItsPlace) {
    if (!kAssertions)
        GTEST_SKIP() << "the assertions are off in this build";
    EXPECT_DEATH(
        {
            LiveList<Member> list;
            auto member = std::make_unique<Member>();
            list.Add(*member, member->entry);
            member.reset();
        },
        R"(LiveList\.h:[0-9]+: assertion failed: !IsListed\(\))");
    // Each entry is the first of its own list, so its index alone would not show that it belongs
    // elsewhere.
    EXPECT_DEATH(
        {
            LiveList<Member> one;
            LiveList<Member> other;
            Member first;
            Member second;
            one.Add(first, first.entry);
            other.Add(second, second.entry);
            other.Remove(first.entry);
        },
        R"(LiveList\.h:[0-9]+: assertion failed: entry\.mIndex < mPlaces\.size\(\) && mPlaces)");

    static EntryFlag flag;
    // Static, so that the lambda can call itself without a capture.
    static void (*enter)(int) = [](int depth) {
        const NotReentered entry(flag);
        if (depth > 0)
            enter(depth - 1);
    };
    enter(0);
    EXPECT_DEATH(enter(1), R"(AssertTest\.cpp:[0-9]+: assertion failed: not re-entered)");
}

} // namespace
} // namespace vantor
