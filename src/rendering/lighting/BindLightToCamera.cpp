/*
 * Gives this object the main camera's yaw plus an offset on each update, leaving its own pitch and
 * roll alone. The camera's transform is kept once found, and the search is repeated on each update
 * while there is none.
 */
#include "rendering/lighting/BindLightToCamera.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/Camera.h"
#include "engine/world/FieldVisitor.h"

namespace vantor {

using namespace engine;

namespace {

Transform* FindMainCamera() {
    if (const Camera* main = Camera::GetMain())
        return &main->GetTransform();
    for (const Ref<Camera>& camera : Camera::GetAll()) {
        const std::string& tag = camera->GetSceneObject().GetTag();
        Log::Info("{}", tag);
        if (Contains(tag, "MainCamera"))
            return &camera->GetTransform();
    }
    return nullptr;
}

} // namespace

void BindLightToCamera::ListFields(FieldVisitor& fields) {
    fields("mainCamera", mMainCamera);
    fields("yOffset", YOffset);
}

void BindLightToCamera::OnUpdate() {
    if (!mMainCamera)
        mMainCamera = FindMainCamera();
    if (!mMainCamera)
        return;
    const Vec3 own = GetTransform().GetEulerAngles();
    // The yaw is set, not added up: a camera at 90 with the default offset gives 65.
    GetTransform().SetEulerAngles({own.x, mMainCamera->GetEulerAngles().y + YOffset, own.z});
}

} // namespace vantor
