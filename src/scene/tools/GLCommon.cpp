/*
 * Draws quads and lines on the overlay with one shared material and a static brush that keeps
 * colour and clip between calls. SetColor writes to both the brush and the material, while the
 * draw calls only read them.
 */
#include "scene/tools/GLCommon.h"

#include "engine/render/Material.h"

namespace vantor {

engine::Material* GLCommon::GetMaterial() {
    static engine::Ref<engine::Material> material;
    // As long as there is no material, each call looks for the shader again.
    if (!material)
        if (engine::Shader* shader = engine::Shader::Find("Editor/Color")) {
            material = engine::Create<engine::Material>(shader);
            material->SetHidden(true);
        }
    return material.Get();
}

void GLCommon::SetColor(const Color& color) {
    sBrush.color = color;
    if (engine::Material* material = GetMaterial())
        material->SetColor("_Color", color);
}

void GLCommon::DrawQuad(const Rect& area, const Rect& uv) {
    engine::Overlay::DrawQuad(area, {kBlack, GetMaterial(), sBrush.clip}, uv);
}

void GLCommon::DrawLine(Vec2 from, Vec2 to) {
    engine::Overlay::DrawLine(from, to, {sBrush.color, GetMaterial(), sBrush.clip});
}

bool GLCommon::IsInRect(const Rect& area, Vec2 point, Vec2& relative) {
    // Set even if the point lies outside, where it may be negative.
    relative = point - area.Min();
    return area.Contains(point);
}

} // namespace vantor
