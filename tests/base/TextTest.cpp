/*
 * Asks NearestNames for near misses of one list of names, and checks which edits count, how the
 * bound cuts off, and that the best distance alone is returned.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TextTest, NearestNamesAreThoseAtTheFewestEditsWithinTheBound) {
    const std::vector<std::string> names = {"GameMode", "SetPosition", "GetPosition", "position", "GetChild", "Key"};
    EXPECT_THAT(NearestNames("GameMod", names, 2), ElementsAre("GameMode"));
    EXPECT_THAT(NearestNames("GaemMode", names, 1), ElementsAre("GameMode")) << "a swap is one edit";
    EXPECT_THAT(NearestNames("getchild", names, 1), ElementsAre("GetChild")) << "letter case is no edit";
    // GetPosition is two edits away and within the bound, but SetPosition, at one, shuts it out.
    EXPECT_THAT(NearestNames("SetPostion", names, 3), ElementsAre("SetPosition")) << "the nearest alone";
    EXPECT_THAT(NearestNames("SetPosition", names, 3), ElementsAre("GetPosition")) << "never the name itself";
    EXPECT_THAT(NearestNames("GameHost", names, 2), IsEmpty()) << "three edits away";
    EXPECT_THAT(NearestNames("uid", names, 1), IsEmpty());
    // From an empty name the distance is the other's length, so only a name of three letters fits.
    EXPECT_THAT(NearestNames("", names, 3), ElementsAre("Key"));
}

} // namespace
} // namespace vantor
