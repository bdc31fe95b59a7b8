#pragma once

#include "engine/render/Renderer.h"
#include "engine/world/Transform.h"

namespace vantor {

/// What a model's author has marked on it: the points that things attach to, and the renderers that cast shadows.
class ModelExtend : public engine::Component {
public:
    struct PartInfo {
        std::string name;
        engine::Ref<engine::Transform> transform;

        void ListFields(engine::FieldVisitor& fields);
    };

    struct RenderInfo {
        engine::ShadowCastingMode mode = engine::ShadowCastingMode::Off;
        engine::Ref<engine::Renderer> renderer;

        void ListFields(engine::FieldVisitor& fields);
    };

    engine::Transform* GetPartWithName(std::string_view name) const;

    /// Gives each listed renderer its authored mode, or none.
    void EnableRenderShadow(bool enabled);
    void ResetRenderShadow() { EnableRenderShadow(true); }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    std::vector<PartInfo> mPartList;
    std::vector<RenderInfo> mRenderList;
};

} // namespace vantor
