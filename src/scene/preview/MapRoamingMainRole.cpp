/*
 * Moves an avatar through a map, by held keys and along a path found from a tap, and plays a run
 * or idle animation to match. OnStart binds the orbit camera before it listens to gestures,
 * because the listening goes through mCameraFollow. Each frame then applies the wheel, the keys
 * and the path, in that order. A tap moves nothing itself: it refills mCurPath, which
 * MoveAlongPath uses up from the back. Both ways of moving take their height from FindFooting.
 */
#include "scene/preview/MapRoamingMainRole.h"

#include "core/GameConst.h"
#include "engine/animation/Animator.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"
#include "scene/GroundHeight.h"
#include "scene/camera/CameraFollow.h"

namespace vantor {
namespace {

using engine::Input;
using engine::Key;

constexpr float kMoveSpeed = 8;
constexpr float kHeightOffset = 0.05f;
/// Ground at or below this counts as none.
constexpr float kLowestFooting = 0.1f;
/// A tap only changes the path if it leads somewhere this much different.
constexpr float kRepathDistance = 4;
/// Paths are asked for at height 0, so the mesh may lie this far above or below.
constexpr float kPathReach = 10;
constexpr float kWheelZoom = 250;

} // namespace

void MapRoamingMainRole::ListFields(engine::FieldVisitor& fields) {
    fields("camera", camera);
}

void MapRoamingMainRole::OnStart() {
    mAnimator = GetSceneObject().GetOrAddComponent<engine::Animator>();
    mAnimator->Play(engine::HashAnimationName("idle"));
    AttachCamera();
    ListenToGestures();
}

void MapRoamingMainRole::OnDestroy() {
    if (auto* gestures = GetComponent<engine::GestureRecognizer>())
        Destroy(*gestures);
}

void MapRoamingMainRole::AttachCamera() {
    if (!camera)
        camera = engine::Camera::GetMain();
    CameraFollow& orbit = CameraFollow::Bind(camera->GetSceneObject());
    orbit.SetTarget(&GetTransform());
    orbit.SetTagetOffset(0, 1, 0);
    orbit.SyncImmediate();
    orbit.StopCameraUpdate = false;
    orbit.ChangeAngleBy(15, orbit.OriginAngle.y);
    mCameraFollow = orbit;
}

void MapRoamingMainRole::ListenToGestures() {
    auto& gestures = GetSceneObject().AddComponent<engine::GestureRecognizer>();
    mCameraFollow->ListenTo(gestures, 0.5f);
    // The listener holds a Ref and tests it, so that a tap arriving after the avatar has gone is
    // ignored.
    gestures.Tapped.AddListener([self = engine::Ref(*this)](Vec2 point) {
        if (self)
            self->WalkTowards(point);
    });
}

void MapRoamingMainRole::OnUpdate() {
    if (!camera || !mCameraFollow)
        return;
    if (std::abs(Input::GetWheel()) >= 0.1f)
        mCameraFollow->Pinch(Input::GetWheel() * kWheelZoom);
    const bool byKeys = MoveByKeys();
    // MoveAlongPath stands before the || so that it runs every frame; the other way round, held
    // keys would keep it from being called.
    const bool isRunning = MoveAlongPath() || byKeys;
    // The exchange stores the new state and compares it with the old one, so an animation starts
    // only on a change and isn't restarted every frame.
    if (std::exchange(mIsRunning, isRunning) != isRunning && mAnimator)
        mAnimator->Play(engine::HashAnimationName(isRunning ? "run" : "idle"));
}

void MapRoamingMainRole::WalkTowards(Vec2 screenPoint) {
    const engine::Camera* eye = engine::Camera::GetMain();
    const auto hit = eye ? engine::Physics::Raycast(eye->ScreenPointToRay(screenPoint), INFINITY) : std::nullopt;
    if (!hit)
        return;
    const std::vector<Vec3> corners =
        engine::NavMesh::CalculatePath(Horizontal(GetTransform().GetPosition()), Horizontal(hit->point), kPathReach);
    // Compares the second new corner with the one now being walked to: 3 units apart keeps the old
    // path, 5 replaces it. The corners are stored in reverse, so that a reached one can be popped
    // off the end.
    if (mCurPath.empty() ||
        (corners.size() > 1 && glm::length(Horizontal(corners[1] - mCurPath.back())) > kRepathDistance))
        mCurPath.assign(corners.rbegin(), corners.rend());
}

std::optional<float> MapRoamingMainRole::FindFooting(const Vec3& point) {
    const std::optional<float> ground = FindGroundHeight(point.x, point.z, engine::MaskOf(GameConst::NavigactionMask));
    // The offset is added before the test: ground at 0.04 gives 0.09 and counts as none, ground at
    // 0.06 gives 0.11 and is stood on.
    return ground && *ground + kHeightOffset > kLowestFooting ? std::optional(*ground + kHeightOffset) : std::nullopt;
}

bool MapRoamingMainRole::MoveByKeys() {
    constexpr std::pair<Key, float> kTurns[] = {{Key::W, 0}, {Key::S, 180}, {Key::A, -90}, {Key::D, 90}};
    Vec3 direction;
    // Each held key overwrites the direction instead of adding to it, so the last one in the table
    // wins: W and D together give D's heading.
    for (const auto& [key, degrees] : kTurns)
        if (Input::IsKeyHeld(key))
            direction = AngleAxis(degrees, kUp) * Horizontal(camera->GetTransform().GetForward());
    // This also stops a camera that looks almost straight down, whose forward vector has hardly
    // any horizontal part to normalise.
    if (glm::length(direction) < 0.1f)
        return false;

    const Vec3 next = GetTransform().GetPosition() + Normalized(direction) * kMoveSpeed * engine::Time::GetDeltaTime();
    if (const std::optional<float> height = FindFooting(next);
        height && engine::NavMesh::SamplePosition(Horizontal(next), 0.5f)) {
        GetTransform().SetPosition({next.x, *height, next.z});
        GetTransform().SetRotation(LookRotation(direction));
    }
    // A refused step still counts as being under way, so the avatar goes on running on the spot at
    // an edge.
    return true;
}

bool MapRoamingMainRole::MoveAlongPath() {
    if (mCurPath.empty())
        return false;
    engine::Transform& transform = GetTransform();
    const Vec3 leg = Horizontal(mCurPath.back() - transform.GetPosition());
    const float step = kMoveSpeed * engine::Time::GetDeltaTime();
    // A step that would reach or pass the corner ends on it: in a frame of 0.05 s the step is 0.4,
    // so a leg of 0.3 is taken whole. A leg of length zero arrives too and so never reaches
    // Normalized.
    const bool arrives = glm::length(leg) <= step;
    Vec3 next = transform.GetPosition() + (arrives ? leg : Normalized(leg) * step);
    next.y = FindFooting(next).value_or(next.y);
    transform.SetPosition(next);
    if (arrives)
        mCurPath.pop_back();
    else
        transform.SetRotation(LookRotation(leg));
    return true;
}

} // namespace vantor
