#include "base/Files.h"
#include "base/Picture.h"
#include "base/Text.h"
#include "support/Pace.h"
#include "support/Program.h"
#include "support/ProjectPaths.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::HasSubstr;

TEST(SampleTest, UpdatesToItsSecondReleaseAndPlaysItsTourWithoutAComplaint) {
    const test::TempFolder work;
    test::Program play(test::SourcePath("sample/play"), {"--tour", "--size", "334x188", "--rate", "0", "--patience",
                                                         fmt::format("{:.0f}", test::Patience(120)), "--bin",
                                                         test::BuildPath("bin"), "--work", work.GetPath()});
    ASSERT_EQ(play.Wait(), 0) << play.GetOutput();
    EXPECT_THAT(play.GetOutput(), HasSubstr("Release 2"));
    // The path of every film that is played is logged as a warning.
    const std::string log = ReplaceAll(work.Read("tour.log"), "[warning] ================> video path", "");
    EXPECT_THAT(log, Not(testing::ContainsRegex(R"(\[(warning|error)\])")));

    // The downloaded backdrop is a sunrise, where the installed one is a night.
    const Picture home = DecodePicture(ReadFile(work / "screenshots/tour-01-home.png").value());
    const Color32 sky = home.At(home.width * 9 / 10, home.height * 6 / 10);
    EXPECT_GT(sky.r, sky.b);
}

} // namespace
} // namespace vantor
