#include "binding/Exports.h"
#include "engine/tween/Tween.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportTweens(binding::Exports& lua) {
    using engine::Tween;
    lua.Class<Tween>("Engine.Tween")
        .Method<&Tween::SetEase>("SetEase")
        .Method<&Tween::SetLoops>("SetLoops")
        .Method<&Tween::SetDelay>("SetDelay")
        .Method<&Tween::OnComplete>("OnComplete")
        .Method<&Tween::Kill>("Kill")
        .Method<&Tween::IsActive>("IsActive");
}

} // namespace vantor
