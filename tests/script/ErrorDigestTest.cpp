/*
 * Feeds error texts with made-up times to a digest that passes on a new error at once and holds
 * back its repeats as a count. Times are arguments, so no test has to wait. The returned list
 * holds what should be told now, with outstanding counts ahead of a new error.
 */
#include "script/ErrorDigest.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Told = std::vector<std::string>;

/// As Lua writes them: the place, the message, and a traceback whose first frame may be the host function's.
std::string ErrorAt(std::string_view place, std::string_view caller = "main:9: in function 'main.Update'") {
    return fmt::format("{}: in update\nstack traceback:\n\t[C]: in function 'error'\n\t{}\n\t[C]: in ?", place, caller);
}

TEST(ErrorDigestTest, TellsAnErrorOnceAndThenHowOftenItCameAgain) {
    ErrorDigest digest;
    const std::string error = ErrorAt("main:9");
    EXPECT_THAT(digest.Take(error, 0), ElementsAre(error));
    // The 59 repeats within the first second are swallowed but counted; the one at exactly 1
    // second is the sixtieth and releases the count.
    for (int frame = 1; frame < 60; ++frame)
        EXPECT_THAT(digest.Take(error, frame / 60.0), IsEmpty()) << frame;
    EXPECT_THAT(digest.Take(error, 1), ElementsAre("main:9: in update (the same error 60 more times)"));
    EXPECT_THAT(digest.Take(error, 1.5), IsEmpty());
    // Flush tells the single repeat from 1.5 seconds and clears it, so a second flush has nothing
    // left.
    EXPECT_THAT(digest.Flush(), ElementsAre("main:9: in update (the same error 1 more time)"));
    EXPECT_THAT(digest.Flush(), IsEmpty());
}

TEST(ErrorDigestTest, AnotherMessageOrPlaceIsAnotherErrorAndFirstHearsTheCountsSoFar) {
    ErrorDigest digest;
    const std::string first = ErrorAt("main:9");
    digest.Take(first, 0);
    digest.Take(first, 0.1);
    const std::string others[] = {
        ErrorAt("main:10"),
        // The same line, reached from another caller.
        ErrorAt("main:9", "main:30: in function 'main.LateUpdate'"),
        "main:9: in update", // Without a traceback
    };
    for (const std::string& other : others)
        EXPECT_THAT(digest.Take(other, 0.2), testing::Contains(other));
    EXPECT_THAT(digest.Take(others[1], 0.3), IsEmpty()) << "still known";

    ErrorDigest counted;
    counted.Take(first, 0);
    counted.Take(first, 0.1);
    EXPECT_THAT(counted.Take(others[0], 0.2), ElementsAre("main:9: in update (the same error 1 more time)", others[0]));
}

TEST(ErrorDigestTest, ForgetsTheErrorToldLongestAgoOnceItKnowsTheMost) {
    ErrorDigest digest;
    // The bound is inclusive, so one error more than the digest keeps is fed in and the first has
    // to give way.
    for (std::size_t line = 0; line <= ErrorDigest::kMostKept; ++line)
        digest.Take(ErrorAt(fmt::format("main:{}", line)), 0);
    const std::string oldest = ErrorAt("main:0"), newest = ErrorAt(fmt::format("main:{}", ErrorDigest::kMostKept));
    // Taking the oldest again stores it as new, which pushes out another early one; the newest
    // must still be known afterwards.
    EXPECT_THAT(digest.Take(oldest, 0.1), ElementsAre(oldest));
    EXPECT_THAT(digest.Take(newest, 0.1), IsEmpty());
}

} // namespace
} // namespace vantor
