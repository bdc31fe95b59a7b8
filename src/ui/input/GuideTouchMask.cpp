/*
 * Catches pointer events over the whole mask and passes on those that fall inside one rectangular
 * hole. SetTarget measures the hole from an image, in canvas units; the handlers test each event
 * against it, and ShowHole gives the same rectangle to the material. The drawn hole and the one
 * that lets events through both come from `mArea`.
 */
#include "ui/input/GuideTouchMask.h"

#include "base/CallIfSet.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Material.h"
#include "resources/assets/AssetManager.h"
#include "resources/descriptors/ShaderDesc.h"
#include "ui/root/UIManager.h"

namespace vantor {

using namespace engine;

namespace {

// With a scale factor of 2 this is 50, so a target 3 world units wide makes a hole of 150.
float GetCanvasUnitsPerWorldUnit() {
    return 100 / UIManager::Instance().GetUIScaleFactor();
}

} // namespace

void GuideTouchMask::SetTarget(SceneObject& target) {
    const Image* image = target.GetComponent<Image>();
    // A target without an image leaves the previous hole in place.
    if (!image)
        return;
    const std::array<Vec3, 4> corners = image->GetRectTransform().GetWorldCorners();
    const Vec2 min = Vec2(corners[0]) * GetCanvasUnitsPerWorldUnit();
    // The sides are measured along x and y alone, which fits a target that is not rotated.
    const Vec2 size = Vec2(corners[2].x - corners[1].x, corners[1].y - corners[0].y) * GetCanvasUnitsPerWorldUnit();
    mArea = {min.x, min.y, size.x, size.y};
    ShowHole();
}

void GuideTouchMask::GetAreaRect(float& x, float& y, float& width, float& height) const {
    x = mArea.x;
    y = mArea.y;
    width = mArea.width;
    height = mArea.height;
}

void GuideTouchMask::OnPointerDown(PointerEvent& event) {
    if (IsInHole(event))
        PassEvent(event, kAllLayers, &PointerDownHandler::OnPointerDown);
}

void GuideTouchMask::OnPointerUp(PointerEvent& event) {
    // The release is tested at its own position, wherever the press was.
    if (IsInHole(event))
        PassEvent(event, kAllLayers, &PointerUpHandler::OnPointerUp);
}

void GuideTouchMask::OnPointerClick(PointerEvent& event) {
    if (!IsInHole(event))
        return;
    // The callback often removes the mask; the target still gets its click.
    CallIfSet(onClick);
    PassClick(event, kAllLayers);
}

void GuideTouchMask::OnCreate() {
    const auto* shaders = AssetManager::Instance().GetAssetObjWithType<ShaderDesc>("shader/extra.ab", "shader_desc");
    Shader* shader = shaders ? shaders->GetShader("Shader/UI-Guide") : nullptr;
    // Without the shader the mask gets no material, but the handlers still test events against the
    // hole.
    if (!shader)
        return;
    mMaterial = Create<Material>(shader);
    ShowHole();
    if (Image* image = GetComponent<Image>())
        image->SetMaterial(mMaterial.Get());
}

void GuideTouchMask::OnDestroy() {
    DestroyNow(mMaterial);
}

bool GuideTouchMask::IsInHole(const PointerEvent& event) const {
    const UIManager& ui = UIManager::Instance();
    const RectTransform* root = ui.GetUIRoot();
    return root && mArea.Contains(root->ScreenToLocal(event.position, ui.GetCamera()).value_or(Vec2()));
}

void GuideTouchMask::ShowHole() {
    if (!mMaterial)
        return;
    // The shader gets two corners, not a size: a hole at (100, 50) of 200 by 80 is sent as (100,
    // 50, 300, 130).
    mMaterial->SetVector("_Area", {mArea.Min(), mArea.Max()});
    mMaterial->SetFloat("_CanvasUnits", GetCanvasUnitsPerWorldUnit());
}

} // namespace vantor
