/*
 * At start, syncs the main camera's orbit and lets it listen to this object's gesture recogniser,
 * made if absent; without a camera or an orbit, nothing happens.
 */
#include "scene/preview/Main.h"

#include "engine/input/GestureRecognizer.h"
#include "engine/render/Camera.h"
#include "engine/world/SceneObject.h"
#include "scene/camera/CameraFollow.h"

namespace vantor {

void Main::OnStart() {
    const engine::Camera* camera = engine::Camera::GetMain();
    if (CameraFollow* orbit = camera ? camera->GetComponent<CameraFollow>() : nullptr) {
        orbit->SyncImmediate();
        orbit->ListenTo(GetSceneObject().GetOrAddComponent<engine::GestureRecognizer>(), 1);
    }
}

} // namespace vantor
