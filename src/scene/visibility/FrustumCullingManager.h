#pragma once

#include "binding/LuaRef.h"
#include "engine/world/Component.h"
#include "scene/visibility/CFrustum.h"

#include <vector>

namespace vantor::engine {
class Camera;
} // namespace vantor::engine

namespace vantor {

/// Tells a script which of its boxes came into the main camera's view or left it. The boxes are only tested in
/// frames in which the camera has moved or turned. It sits on the camera's object.
class FrustumCullingManager : public engine::Component {
public:
    /// The manager of that index, made if there is none or its camera has gone. It takes the camera's lens as it
    /// is now, seeing as far as `farPanel` if that is above 0. Throws Error without a main camera.
    static FrustumCullingManager& CreateCullingManager(int index, int farPanel);

    /// A new box counts as out of view.
    void AddEntity(int id, float minX, float minY, float minZ, float maxX, float maxY, float maxZ);
    void RemoveAllEntity() { mObjects.clear(); }

    /// The handler gets a table from id to true or false, holding only the changes.
    void RegisterLuaHandler(binding::LuaFunction handler) { mShowChange = std::move(handler); }
    void UnregisterLuaHandler() { mShowChange = {}; }

    void Update();

private:
    struct CullingEntity {
        int id;
        Vec3 min;
        Vec3 max;
        bool isShow = false;
    };

    void OnUpdate() override { Update(); }

    void Init(engine::Camera& camera, int farPanel);
    /// Returns whether the camera had moved or turned since the last call.
    bool FollowCamera();

    engine::Ref<engine::Camera> mCamera;
    CFrustum mFrustum;
    Vec3 mLastCameraPos;
    Vec3 mLastCameraDir;
    std::vector<CullingEntity> mObjects;
    /// Ids and their new state; a member so that its memory is reused.
    std::vector<std::pair<int, bool>> mChanges;
    binding::LuaFunction mShowChange;
};

} // namespace vantor
