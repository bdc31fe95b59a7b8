/*
 * Registers the tween handle with Lua, through which a script shapes, watches or stops a value
 * change that is under way. No constructor is bound, since tweens come from operations such as
 * DOScale.
 */
#include "binding/Exports.h"
#include "engine/tween/Tween.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportTweens(binding::Exports& lua) {
    using engine::Tween;
    // SetLoops(3) plays three times, and the OnComplete callback comes once, after the third. With
    // a negative count there is no last loop, so the callback does not come.
    lua.Class<Tween>("Engine.Tween")
        .DescribeClass(
            "A value changing over time, started by an operation such as DOScale; its setters return it for chaining.")
        .Method<&Tween::SetEase>("SetEase")
        .Describe("Sets how it speeds up and slows down, by the number of the ease: 0 the default, 1 linear.", "ease")
        .Method<&Tween::SetLoops>("SetLoops")
        .Describe("How often it plays, each time from the start; a negative count never ends.", "count")
        .Method<&Tween::SetDelay>("SetDelay")
        .Describe("Waits so many seconds before the first loop.", "seconds")
        .Method<&Tween::OnComplete>("OnComplete")
        .Describe("Calls the function after the last loop; not when it is killed or its target goes.", "callback")
        .Method<&Tween::Kill>("Kill")
        .Describe("Stops it where it stands, without the callback.")
        .Method<&Tween::IsActive>("IsActive")
        .Describe("Whether it still runs.");
}

} // namespace vantor
