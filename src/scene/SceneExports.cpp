#include "scene/SceneExports.h"

#include "engine/world/StoredTypes.h"
#include "scene/animation/AnimEventListener.h"
#include "scene/animation/AnimationExports.h"
#include "scene/animation/CGDirector.h"
#include "scene/animation/DirectorHandler.h"

namespace vantor {

void ExportSceneClasses(binding::Exports& lua) {
    ExportSceneAnimation(lua);
}

void AddSceneTypes(engine::StoredTypes& types) {
    types.Add<AnimEventListener, CGDirector, DirectorHandler>();
}

} // namespace vantor
