/*
 * Picks a frame from the game time and moves the material's texture scale and offset to that cell.
 */
#include "scene/placed/AnimationSpriteSheet.h"

#include "engine/render/Renderer.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Time.h"

namespace vantor {

void AnimationSpriteSheet::ListFields(engine::FieldVisitor& fields) {
    fields("m_FPS", m_FPS);
    fields("m_uvX", m_uvX);
    fields("m_uvY", m_uvY);
}

void AnimationSpriteSheet::OnUpdate() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    engine::Material* material = renderer ? renderer->GetOwnMaterial() : nullptr;
    if (!material || m_uvX < 1 || m_uvY < 1)
        return;
    const int frame = TruncateToInt(engine::Time::GetTime() * m_FPS);
    const Vec2 size(1.0f / m_uvX, 1.0f / m_uvY);
    // Texture rows count from the bottom, hence the flip. With 4 columns and 2 rows, frame 5 is
    // column 1 of the second row, giving cell (1, 0) and offset (0.25, 0).
    const Vec2 cell(frame % m_uvX, m_uvY - 1 - frame / m_uvX % m_uvY);
    static const engine::PropertyKey kScaleOffset("_MainTex_ST");
    material->SetVector(kScaleOffset, Vec4(size, cell * size));
}

} // namespace vantor
