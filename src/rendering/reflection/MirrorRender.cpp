/*
 * Joins the plane arithmetic to one camera render: the viewer's view is reflected, its projection
 * is cut at the mirror, and the faces are flipped for the duration.
 */
#include "rendering/reflection/MirrorRender.h"

#include "base/ScopeExit.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "rendering/reflection/PlaneMath.h"

namespace vantor {

using namespace engine;

void RenderMirrored(Camera& mirror, const Camera& viewer, const Vec3& point, const Vec3& normal) {
    // A plane holds the points where dot(normal, x) + distance is 0, so a level mirror at height 2
    // has distance -2.
    const Mat4 reflection = MakeReflection({normal, -glm::dot(normal, point)});
    // The reflection stands on the right, so it acts on world points before the viewer's matrix
    // does.
    const Mat4 view = viewer.GetWorldToCamera() * reflection;
    mirror.SetWorldToCamera(view);
    mirror.SetProjection(MakeOblique(viewer.GetProjection(), CameraSpacePlane(view, point, normal)));

    const Transform& eye = viewer.GetTransform();
    mirror.GetTransform().SetPosition(TransformPoint(reflection, eye.GetPosition()));
    mirror.GetTransform().SetEulerAngles(eye.GetEulerAngles() * Vec3(-1, 1, 1));

    // Flipped rather than set, since the viewer may be a mirror itself.
    const bool outer = std::exchange(Graphics::InvertCulling, !Graphics::InvertCulling);
    const ScopeExit restore([outer] { Graphics::InvertCulling = outer; });
    mirror.Render();
}

} // namespace vantor
