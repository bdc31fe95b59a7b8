#pragma once

#include "engine/world/Transform.h"

#include <optional>

namespace vantor::engine {
class Animator;
class Camera;
} // namespace vantor::engine

namespace vantor {

class CameraFollow;

/// An avatar for walking through a map without the game: by tap along the navigation mesh, or with W, A, S and D.
class MapRoamingMainRole : public engine::Component {
public:
    /// Gets an orbit camera. Empty for the main camera.
    engine::Ref<engine::Camera> camera;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void AttachCamera();
    void ListenToGestures();
    void WalkTowards(Vec2 screenPoint);
    /// These two return whether the avatar is under way.
    bool MoveByKeys();
    bool MoveAlongPath();
    /// The height to stand at, if there is ground there.
    static std::optional<float> FindFooting(const Vec3& point);

    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<CameraFollow> mCameraFollow;
    /// The corners still to reach, the next one last.
    std::vector<Vec3> mCurPath;
    bool mIsRunning = false;
};

} // namespace vantor
