/*
 * Keeps a camera's settings, converts between world and screen with them, and starts its renders.
 * Enabled cameras stand in one shared list in the order they were enabled, and GetMain searches
 * it. The projections build on two matrices, view and lens, each of which a set matrix can
 * replace. Render and RenderWithShader hand the drawing to CameraRender and keep track of the
 * current camera meanwhile.
 */
#include "engine/render/Camera.h"

#include "base/Permanent.h"
#include "base/ScopeExit.h"
#include "engine/render/CameraRender.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include <utility>

namespace vantor::engine {
namespace {

// Set only for the length of a render. A nested render puts the outer camera back when it ends.
Ref<Camera> gCurrent;

std::vector<Ref<Camera>>& GetRunning() {
    static auto& running = MakePermanent<std::vector<Ref<Camera>>>();
    return running;
}

// Picks one of the two lists in mCommandBuffers.
std::size_t IndexOf(CameraEvent event) {
    return event == CameraEvent::BeforeForwardOpaque ? 0 : 1;
}

} // namespace

Camera* Camera::GetMain() {
    for (const Ref<Camera>& camera : GetRunning())
        if (camera->GetSceneObject().GetTag() == "MainCamera")
            return camera.Get();
    return nullptr;
}

Camera* Camera::GetCurrent() {
    return gCurrent.Get();
}

const std::vector<Ref<Camera>>& Camera::GetAll() {
    return GetRunning();
}

void Camera::OnEnable() {
    GetRunning().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(GetRunning(), this);
}

RenderTexture* Camera::GetTargetTexture() const {
    return mSettings.targetTexture.Get();
}

void Camera::SetTargetTexture(RenderTexture* texture) {
    mSettings.targetTexture = texture;
}

int Camera::GetPixelWidth() const {
    return mSettings.targetTexture ? mSettings.targetTexture->GetWidth() : Screen::GetWidth();
}

int Camera::GetPixelHeight() const {
    return mSettings.targetTexture ? mSettings.targetTexture->GetHeight() : Screen::GetHeight();
}

// Undoes the position, then the rotation, then flips z. For an unrotated camera at (0, 0, 5), the
// world point (0, 0, 8) becomes (0, 0, 3) and then (0, 0, -3), three units ahead.
Mat4 Camera::GetWorldToCamera() const {
    if (mSettings.view)
        return *mSettings.view;
    // The transform's scale is left out, and z is turned round: the view looks down -z.
    const Quat back = glm::conjugate(GetTransform().GetRotation());
    return MakeTransform({}, {}, {1, 1, -1}) * MakeTransform(back * -GetTransform().GetPosition(), back, Vec3(1));
}

Mat4 Camera::GetProjection() const {
    if (mSettings.projection)
        return *mSettings.projection;
    const float near = mSettings.nearClipPlane, far = mSettings.farClipPlane;
    if (mSettings.orthographic) {
        // An aspect of 2 and a size of 5 give a view that reaches 10 to each side and 5 up and
        // down.
        const Vec2 half = Vec2(GetAspect(), 1) * mSettings.orthographicSize;
        return glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, near, far);
    }
    // The clamp keeps the tangent of half the angle above zero and finite.
    return glm::perspectiveRH_NO(Clamp(mSettings.fieldOfView, 0.001f, 179.0f) * kDegToRad, GetAspect(), near, far);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 seen = GetWorldToCamera() * Vec4(world, 1);
    const Vec4 clip = GetProjection() * seen;
    // A w of 0 has no projection and gives the zero vector instead of a division by zero.
    // Otherwise -1 to 1 in clip space becomes 0 to 1, so the middle of the view is 0.5. The z is
    // negative behind the camera.
    return clip.w == 0 ? Vec3() : Vec3(Vec2(clip) / clip.w * 0.5f + 0.5f, -seen.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return WorldToViewportPoint(world) * Vec3(GetPixelWidth(), GetPixelHeight(), 1);
}

// Unprojects the pixel at two clip depths, -1 on the near plane and 0 further in, which works for
// both kinds of projection. Dividing by -along.z makes each unit along the line one unit of depth,
// which ScreenToWorldPoint relies on.
Ray Camera::SightLineOf(const Vec2& screen) const {
    const Vec2 clip = screen / Vec2(GetPixelWidth(), GetPixelHeight()) * 2.0f - 1.0f;
    const Mat4 unproject = glm::inverse(GetProjection());
    const Vec4 near = unproject * Vec4(clip, -1, 1), further = unproject * Vec4(clip, 0, 1);
    const Vec3 origin = Vec3(near) / near.w, along = Vec3(further) / further.w - origin;
    return {origin, along / -along.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Ray line = SightLineOf(screen);
    // The line starts at minus the near distance, so adding that leaves the depth still to go.
    // With a near plane at 0.3 and a wanted depth of 10 it goes 9.7 units and ends at z = -10.
    return TransformPoint(glm::inverse(GetWorldToCamera()), line.PointAt(screen.z + line.origin.z));
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Ray line = SightLineOf(screen);
    const Mat4 toWorld = glm::inverse(GetWorldToCamera());
    // Normalized again, since the direction was scaled to unit depth and is longer than 1 away
    // from the view's axis.
    return {TransformPoint(toWorld, line.origin), Normalized(TransformVector(toWorld, line.direction))};
}

// The settings include a view or projection matrix that was set. Command buffers and the
// replacement shader stay as they are.
void Camera::CopyFrom(const Camera& other) {
    mSettings = other.mSettings;
    GetTransform().SetPosition(other.GetTransform().GetPosition());
    GetTransform().SetRotation(other.GetTransform().GetRotation());
    GetSceneObject().SetLayer(other.GetSceneObject().GetLayer());
}

void Camera::AddCommandBuffer(CameraEvent event, CommandBuffer& buffer) {
    // Entries whose buffer is gone are dropped here, so they do not pile up.
    std::erase(mCommandBuffers[IndexOf(event)], nullptr);
    mCommandBuffers[IndexOf(event)].emplace_back(buffer);
}

void Camera::RemoveCommandBuffer(CameraEvent event, const CommandBuffer& buffer) {
    std::erase_if(mCommandBuffers[IndexOf(event)], [&](Ref<CommandBuffer> each) { return each.Get() == &buffer; });
}

const std::vector<Ref<CommandBuffer>>& Camera::GetCommandBuffers(CameraEvent event) const {
    return mCommandBuffers[IndexOf(event)];
}

void Camera::SetReplacementShader(Shader* shader, std::string tag) {
    mReplacement = shader;
    mReplacementTag = std::move(tag);
}

void Camera::Render() {
    const std::string tag = mReplacementTag; // A listener may set another.
    RenderWithShader(mReplacement.Get(), tag);
}

// The check comes before the scope guard, so a refused inner call does not clear the flag of the
// render still under way. The guard also runs when the render throws.
void Camera::RenderWithShader(Shader* shader, std::string_view tag) {
    if (std::exchange(mRendering, true))
        return;
    const ScopeExit done([this, outer = std::exchange(gCurrent, this)] {
        mRendering = false;
        gCurrent = outer;
    });
    CameraRender(*this, shader, tag).Run();
}

// Matrices that were set in place of the transform or the lens are not listed.
void Camera::ListFields(FieldVisitor& fields) {
    fields("fieldOfView", mSettings.fieldOfView);
    fields("nearClipPlane", mSettings.nearClipPlane);
    fields("farClipPlane", mSettings.farClipPlane);
    fields("orthographic", mSettings.orthographic);
    fields("orthographicSize", mSettings.orthographicSize);
    fields("depth", mSettings.depth);
    fields("clearFlags", mSettings.clearFlags);
    fields("backgroundColor", mSettings.backgroundColor);
    fields("cullingMask", mSettings.cullingMask);
    fields("layerCullDistances", mSettings.layerCullDistances);
    fields("layerCullSpherical", mSettings.layerCullSpherical);
    fields("allowHdr", mSettings.allowHdr);
    fields("depthTexture", mSettings.depthTexture);
    fields("targetTexture", mSettings.targetTexture);
}

} // namespace vantor::engine
