/*
 * Gives scripts four of the layout helpers and names ten to the engine's stored types. The two
 * functions do not depend on each other, so a helper can be stored in a scene's data without
 * having a script class here.
 */
#include "ui/layout/LayoutHelperExports.h"

#include "binding/Exports.h"
#include "engine/world/StoredTypes.h"
#include "ui/layout/ChildFillRect.h"
#include "ui/layout/MeshSpriteFixer.h"
#include "ui/layout/SpriteAnimation.h"
#include "ui/layout/UIEffectController.h"
#include "ui/layout/UILayoutElement.h"
#include "ui/layout/UILineDebug.h"
#include "ui/layout/UIPosSorter.h"
#include "ui/layout/UIRectMaskController.h"
#include "ui/layout/UIScenePoser.h"
#include "ui/layout/UIScrollContent.h"

namespace vantor {

void ExportLayoutHelperClasses(binding::Exports& lua) {
    // Has no members for scripts, since the sorter does its work without being called.
    lua.Class<UIPosSorter, engine::Component>("VantorClient.UIPosSorter")
        .DescribeClass("Keeps its children in the order of their world z, so that the greatest is drawn on top.");

    lua.Class<UIScenePoser, engine::Component>("VantorClient.UIScenePoser")
        .DescribeClass("Keeps its rectangle at the screen pixel where the main camera sees a point of the world.")
        .Method<&UIScenePoser::SetPosition>("SetPosition")
        .Describe("Sets the point of the world.", "x, y, z")
        .Method<&UIScenePoser::SetEnable>("SetEnable")
        .Describe("Switches the poser on or off; it is off at first.", "enable");

    // The two callbacks differ: onSizeChange can be read back and set to nil, while
    // onPositionChange can only be set.
    lua.Class<UIScrollContent, engine::Widget>("VantorClient.UIScrollContent")
        .DescribeClass("Tells the scripts when the content of a scrolling area moves or changes size, so that they can "
                       "fill in its rows.")
        .Field<&UIScrollContent::onSizeChange>("onSizeChange")
        .Describe("The event that fires when the rectangle changes, reported in the next frame; may be nil.")
        .WriteOnlyField<&UIScrollContent::onPositionChange>("onPositionChange")
        .Describe("The function called with the local position in thousandths, across and up.");

    // GetAnimTime is no duration: 12 frames at a rate of 30 give 360, not 0.4 seconds. Scripts
    // rely on that product, so it must not be turned into a quotient. The frames themselves are
    // not exported; they come from the component's stored fields.
    lua.Class<SpriteAnimation, engine::Component>("VantorClient.SpriteAnimation")
        .DescribeClass("Loops one of several frame animations on its object's image.")
        .Method<&SpriteAnimation::SetFramePerSecond>("SetFramePerSecond")
        .Describe("Sets the frames a second; at 0 or less the animation stands still.", "frames")
        .Method<&SpriteAnimation::GetAnimTime>("GetAnimTime")
        .Describe(
            "The rate times the number of frames of an animation, which scripts count on; 0 if it does not exist.",
            "index")
        .Method<&SpriteAnimation::Play>("Play")
        .Describe("Starts an animation over, if it exists; a stopped player stays stopped.", "index")
        .Method<&SpriteAnimation::SetStop>("SetStop")
        .Describe("Stops or goes on.", "stop");
}

// Besides the four exported classes this names six that have no script class above. Adding a type
// here does not export it, and exporting one does not add it here.
void AddLayoutHelperTypes(engine::StoredTypes& types) {
    types.Add<ChildFillRect, UILayoutElement, UIPosSorter, UIScenePoser, UIScrollContent, UILineDebug>();
    types.Add<UIEffectController, UIRectMaskController, MeshSpriteFixer, SpriteAnimation>();
}

} // namespace vantor
