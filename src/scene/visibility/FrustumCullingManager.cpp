/*
 * Keeps boxes, tests them against the camera's frustum when the camera's position or direction
 * changes, and hands a script those whose visibility flipped. CreateCullingManager finds or makes
 * the manager for an index, and Init sets its lens. After that Update drives everything:
 * FollowCamera rebuilds the frustum's axes, and the flips are gathered in mChanges for the
 * handler.
 */
#include "scene/visibility/FrustumCullingManager.h"

#include "binding/Calls.h"
#include "engine/render/Camera.h"
#include "engine/world/SceneObject.h"

#include <map>

namespace vantor {

FrustumCullingManager& FrustumCullingManager::CreateCullingManager(int index, int farPanel) {
    static auto& frustumCullings = MakePermanent<std::map<int, engine::Ref<FrustumCullingManager>>>();
    engine::Camera* camera = engine::Camera::GetMain();
    if (!camera)
        throw Error("there is no main camera to cull for");
    engine::Ref<FrustumCullingManager>& manager = frustumCullings[index];
    // A manager without its camera is destroyed at once, so that the next test finds none and
    // makes a new one on the present main camera.
    if (manager && !manager->mCamera)
        DestroyNow(manager);
    if (!manager)
        manager = camera->GetSceneObject().AddComponent<FrustumCullingManager>();
    manager->Init(*camera, farPanel);
    return *manager;
}

void FrustumCullingManager::Init(engine::Camera& camera, int farPanel) {
    // An existing manager keeps the camera it has, even if another is the main one by now; the
    // lens is read again from the kept one.
    if (!mCamera)
        mCamera = camera;
    const float farZ = farPanel > 0 ? static_cast<float>(farPanel) : mCamera->GetFarClipPlane();
    mFrustum.SetPerspective(mCamera->GetFieldOfView(), mCamera->GetAspect(), mCamera->GetNearClipPlane(), farZ);
    FollowCamera();
}

void FrustumCullingManager::AddEntity(int id, float minX, float minY, float minZ, float maxX, float maxY, float maxZ) {
    mObjects.push_back({id, {minX, minY, minZ}, {maxX, maxY, maxZ}});
}

bool FrustumCullingManager::FollowCamera() {
    const engine::Transform& eye = mCamera->GetTransform();
    const Vec3 position = eye.GetPosition();
    const Vec3 forward = eye.GetForward();
    if (position == mLastCameraPos && forward == mLastCameraDir)
        return false;
    mLastCameraPos = position;
    mLastCameraDir = forward;
    mFrustum.Build(position, forward, eye.GetRight(), eye.GetUp());
    return true;
}

void FrustumCullingManager::Update() {
    // FollowCamera must be tested last because it records the pose: while there is no handler, a
    // move isn't used up and still counts once one is registered.
    if (!mShowChange || !mCamera || !FollowCamera())
        return;
    mChanges.clear();
    for (CullingEntity& entity : mObjects)
        if (const bool inView = mFrustum.IsAABBIn(entity.min, entity.max);
            std::exchange(entity.isShow, inView) != inView)
            mChanges.emplace_back(entity.id, inView);
    if (mChanges.empty())
        return;
    // If box 7 has left the view and box 9 has entered it, the handler gets a table with false at
    // 7 and true at 9.
    mShowChange.Call(binding::Pushed{[this](lua_State* lua) {
        const binding::StackGuard stack(lua, 1);
        lua_newtable(lua);
        for (std::size_t i = 0; i < mChanges.size(); ++i) { // By index: a finaliser may run a script in between.
            lua_pushboolean(lua, mChanges[i].second);
            lua_rawseti(lua, -2, mChanges[i].first);
        }
    }});
}

} // namespace vantor
