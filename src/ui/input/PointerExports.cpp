/*
 * Gives scripts the classes that listen for pointers, mask them or relay them, and names the same
 * classes to the engine's stored types. ExportPointerClasses is the entry: it runs the helpers,
 * then exports the last two classes itself. Each export is one chain on the builder that Class
 * returns, in which Describe gives the help text of the member added just before it. The strings
 * are the names that scripts see, so a C++ member can be renamed freely as long as its string
 * stays. AddPointerTypes works apart from this and needs no script state.
 */
#include "ui/input/PointerExports.h"

#include "binding/Exports.h"
#include "engine/world/StoredTypes.h"
#include "ui/input/ClickEventTriggerListener.h"
#include "ui/input/DragEventTriggerListener.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/input/GuideTouchMask.h"
#include "ui/input/NoDrawingRayCast.h"
#include "ui/input/RenderTextureEventTriggerListener.h"
#include "ui/input/SceneTouchMask.h"
#include "ui/input/SubmitEventTriggerListener.h"

namespace vantor {
namespace {

using engine::Component;

// T stands for one fixed class here, not for a template parameter, so the chain can name members
// without the template keyword that ExportDragListener needs.
void ExportClickListener(binding::Exports& lua) {
    using T = ClickEventTriggerListener;
    // The callbacks are write-only: a script can put a function in but not read back the one that
    // is there, so it cannot wrap an earlier function in its own. The handlers that start with On
    // are exported beside them, which lets a script feed in an event by hand. Keep each Describe
    // directly behind its member, or the text lands on another one.
    lua.Class<T, Component>("VantorClient.ClickEventTriggerListener")
        .DescribeClass("Reports presses, clicks, double clicks and long presses; it takes no drags, so a list around "
                       "it still scrolls.")
        .Static<&T::Get>("Get")
        .Describe("The object's listener, added if it has none.", "transform")
        .Method<&T::SetTouchEnable>("SetTouchEnable")
        .Describe("Whether it takes pointers.", "enable")
        .Method<&T::SetPointerEventData>("SetPointerEventData")
        .Describe("Acts as a click at that place of the screen would.", "x, y")
        .Method<&T::ClearLongPressEvent>("ClearLongPressEvent")
        .Describe("No more long-press calls come for the current press.")
        .Method<&T::OnPointerClick>("OnPointerClick")
        .Describe("Handles a click as if the system had sent it.", "event")
        .Method<&T::OnPointerDown>("OnPointerDown")
        .Describe("Handles a press as if the system had sent it.", "event")
        .Method<&T::OnPointerUp>("OnPointerUp")
        .Describe("Handles a release as if the system had sent it.", "event")
        .Method<&T::OnMove>("OnMove")
        .Describe("Handles a move of the selection in a direction.", "direction")
        .Field<&T::touchEnable>("touchEnable")
        .Describe("Whether it takes pointers.")
        .WriteOnlyField<&T::onClick>("onClick")
        .Describe("The function called with the screen point of a click.")
        .WriteOnlyField<&T::onDoubleClick>("onDoubleClick")
        .Describe("The function called on a double click.")
        .WriteOnlyField<&T::onTouchDown>("onTouchDown")
        .Describe("The function called with the screen point of a press.")
        .WriteOnlyField<&T::onTouchUp>("onTouchUp")
        .Describe("The function called with the screen point of a release.")
        .WriteOnlyField<&T::onMove>("onMove")
        .Describe("The function called with a move's direction.")
        .WriteOnlyField<&T::onLongPress>("onLongPress")
        .Describe("The function called while the object is held, with the count of the calls so far.")
        .WriteOnlyField<&T::onLongPressEnd>("onLongPressEnd")
        .Describe("The function called when a long press ends.");
}

/// The members that the two listeners of drags share.
template <class T>
binding::ClassBuilder<T> ExportDragListener(binding::Exports& lua, std::string name) {
    // Since T is a template parameter, the compiler cannot know that Static, Method and Field are
    // templates; without the template keyword it would read the angle brackets as comparisons. The
    // builder is returned so that the caller can go on with the same chain, adding the class
    // description and the members that only its own listener has. Both classes must therefore have
    // each member named here, under the same name, or the instantiation fails to compile.
    return lua.Class<T, Component>(std::move(name))
        .template Static<&T::Get>("Get")
        .Describe("The object's listener, added if it has none.", "transform")
        .template Method<&T::SetTouchEnable>("SetTouchEnable")
        .Describe("Whether it takes pointers.", "enable")
        .template Method<&T::OnBeginDrag>("OnBeginDrag")
        .Describe("Handles the start of a drag as if the system had sent it.", "event")
        .template Method<&T::OnEndDrag>("OnEndDrag")
        .Describe("Handles the end of a drag as if the system had sent it.", "event")
        .template Method<&T::OnDrag>("OnDrag")
        .Describe("Handles a step of a drag as if the system had sent it.", "event")
        .template Field<&T::touchEnable>("touchEnable")
        .Describe("Whether it takes pointers.")
        .template WriteOnlyField<&T::onDragBegin>("onDragBegin")
        .Describe("The function called with the screen point where a drag begins.")
        .template WriteOnlyField<&T::onDragEnd>("onDragEnd")
        .Describe("The function called with the screen point where a drag ends.")
        .template WriteOnlyField<&T::onDrag>("onDrag")
        .Describe("The function called with the screen point at each step of a drag.");
}

// Builds on the shared drag members and adds presses, clicks and moves, so a member that both drag
// listeners have belongs in ExportDragListener and not here.
void ExportEventListener(binding::Exports& lua) {
    using T = EventTriggerListener;
    // The class description can follow the members because DescribeClass speaks of the class,
    // while Describe speaks of the last member. InvokeClick takes no event, so a script can set
    // off a click without making one up.
    ExportDragListener<T>(lua, "VantorClient.EventTriggerListener")
        .DescribeClass("Reports presses, clicks, double clicks and drags in one component; its clicks carry no place.")
        .Method<&T::InvokeClick>("InvokeClick")
        .Describe("Calls the click function, without a place.")
        .Method<&T::OnPointerClick>("OnPointerClick")
        .Describe("Handles a click as if the system had sent it.", "event")
        .Method<&T::OnPointerDown>("OnPointerDown")
        .Describe("Handles a press as if the system had sent it.", "event")
        .Method<&T::OnPointerUp>("OnPointerUp")
        .Describe("Handles a release as if the system had sent it.", "event")
        .Method<&T::OnMove>("OnMove")
        .Describe("Handles a move of the selection in a direction.", "direction")
        .WriteOnlyField<&T::onClick>("onClick")
        .Describe("The function called on a click, without a place.")
        .WriteOnlyField<&T::onDoubleClick>("onDoubleClick")
        .Describe("The function called on a double click.")
        .WriteOnlyField<&T::onTouchDown>("onTouchDown")
        .Describe("The function called with the screen point of a press.")
        .WriteOnlyField<&T::onTouchUp>("onTouchUp")
        .Describe("The function called with the screen point of a release.")
        .WriteOnlyField<&T::onMove>("onMove")
        .Describe("The function called with a move's direction.");
}

// Exports the three components that pass pointers on to other objects. Unlike the listeners they
// have no Get, so a script cannot have one added through its class here.
void ExportRelays(binding::Exports& lua) {
    using Picture = RenderTextureEventTriggerListener;
    // SetLayer and IgnoreLayer take masks with a bit for each layer, and the ignored bits win:
    // with 6 set and 2 ignored, only bit 4 can be clicked. SetScale multiplies the click's
    // position, so a texture with half the screen's pixels each way needs 0.5, which turns the
    // place (400, 300) into (200, 150).
    lua.Class<Picture, Component>("VantorClient.RenderTextureEventTriggerListener")
        .DescribeClass("Sits on the picture of a render texture and passes a click on it to the foremost object the "
                       "picture shows.")
        .Method<&Picture::SetScale>("SetScale")
        .Describe("Sets the texture's pixels for each of the screen's.", "scale")
        .Method<&Picture::SetLayer>("SetLayer")
        .Describe("Sets the layers whose objects can be clicked.", "layerMask")
        .Method<&Picture::IgnoreLayer>("IgnoreLayer")
        .Describe("Sets the layers whose objects are passed over.", "layerMask")
        .Method<&Picture::OnPointerClick>("OnPointerClick")
        .Describe("Handles a click as if the system had sent it.", "event");

    // The mask's own pointer handlers are not exported, so scripts can move the hole and hear of
    // clicks in it, but cannot send presses through it. GetAreaRect fills four references in C++,
    // which is why its text names four values and no parameters.
    lua.Class<GuideTouchMask, Component>("VantorClient.GuideTouchMask")
        .DescribeClass(
            "Dims the screen for a tutorial but for a hole over one target, and lets presses through only there.")
        .Method<&GuideTouchMask::SetTarget>("SetTarget")
        .Describe("Puts the hole where the object's image is now; an object without one leaves it as it is.", "target")
        .Method<&GuideTouchMask::GetAreaRect>("GetAreaRect")
        .Describe("The hole in units of the root canvas from its centre: x, y, width and height.")
        .WriteOnlyField<&GuideTouchMask::onClick>("onClick")
        .Describe("The function called when the hole is clicked.");

    // AddLayer takes the number of one layer, not a mask as the picture's SetLayer does, and adds
    // it to those already shut out. ClearLayer also drops the interface layers that the
    // constructor put there. A press that a script sends through OnPointerDown is followed like a
    // real one: other pointers are then ignored until the release with the same id, or until the
    // component is disabled.
    lua.Class<SceneTouchMask, Component>("VantorClient.SceneTouchMask")
        .DescribeClass("Lies behind all views over the screen: reports one pointer on the bare scene and two fingers "
                       "spreading or closing.")
        .Method<&SceneTouchMask::AddLayer>("AddLayer")
        .Describe("Passes no clicks to objects on a layer; at first that holds for the interface's layers.", "layer")
        .Method<&SceneTouchMask::ClearLayer>("ClearLayer")
        .Describe("Passes clicks to objects on every layer.")
        .Method<&SceneTouchMask::OnPointerDown>("OnPointerDown")
        .Describe("Handles a press as if the system had sent it.", "event")
        .Method<&SceneTouchMask::OnDrag>("OnDrag")
        .Describe("Handles a drag as if the system had sent it.", "event")
        .WriteOnlyField<&SceneTouchMask::onDownHandler>("onDownHandler")
        .Describe("The function called with the screen point of a press.")
        .WriteOnlyField<&SceneTouchMask::onClickHandler>("onClickHandler")
        .Describe("The function called with the screen point of a click.")
        .WriteOnlyField<&SceneTouchMask::onDragHandler>("onDragHandler")
        .Describe("The function called with the screen point of a drag.")
        .WriteOnlyField<&SceneTouchMask::onCameraField>("onCameraField")
        .Describe("The function called as two fingers pinch: -1 as they part, 1 as they close.");
}

} // namespace

// Call it once for a set of exports; none of the classes registered here is the base of another,
// as they build on Component or Graphic.
void ExportPointerClasses(binding::Exports& lua) {
    ExportClickListener(lua);
    // Drags are this listener's whole interface, so the shared members are enough and only the
    // description is added.
    ExportDragListener<DragEventTriggerListener>(lua, "VantorClient.DragEventTriggerListener")
        .DescribeClass("Reports drags.");
    ExportEventListener(lua);
    ExportRelays(lua);

    // This listener has no touch switch: OnSubmit calls the function whenever one is set, and does
    // nothing otherwise.
    lua.Class<SubmitEventTriggerListener, Component>("VantorClient.SubmitEventTriggerListener")
        .DescribeClass(
            "Reports the submit event: the return key while its object is selected, or a click that a mask passes on.")
        .Static<&SubmitEventTriggerListener::Get>("Get")
        .Describe("The object's listener, added if it has none.", "transform")
        .Method<&SubmitEventTriggerListener::OnSubmit>("OnSubmit")
        .Describe("Calls the submit function as if the event had come.")
        .WriteOnlyField<&SubmitEventTriggerListener::onSubmit>("onSubmit")
        .Describe("The function called on the submit event.");

    // Graphic is named as the base instead of Component, so that scripts can treat it as the
    // graphic it is. It adds no members of its own.
    lua.Class<NoDrawingRayCast, engine::Graphic>("VantorClient.NoDrawingRayCast")
        .DescribeClass("A graphic that pointers hit and that draws nothing.");
}

// The two calls together name the same eight classes that ExportPointerClasses exports. A new
// pointer class that needs both uses must be added in both places, as neither list is made from
// the other.
void AddPointerTypes(engine::StoredTypes& types) {
    types.Add<ClickEventTriggerListener, DragEventTriggerListener, EventTriggerListener, SubmitEventTriggerListener>();
    types.Add<RenderTextureEventTriggerListener, GuideTouchMask, SceneTouchMask, NoDrawingRayCast>();
}

} // namespace vantor
