#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// Shows the cells of its renderer's main texture in turn, left to right from the top row.
class AnimationSpriteSheet : public engine::Component {
public:
    float m_FPS = 24;
    /// Columns and rows.
    int m_uvX = 4;
    int m_uvY = 2;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnUpdate() override;
};

} // namespace vantor
