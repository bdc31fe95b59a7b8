#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/world/Component.h"

namespace vantor::engine {
class Renderer;
}

namespace vantor {

/// Sits on the root of a baked object template. When a copy is created, it puts back the lightmap placements of the
/// renderers, and the world's ambient light and fog as they were at the baking.
class TemplateLightmapData final : public engine::Component {
public:
    // For authoring: these take down the current state.
    void SaveLightmap();
    void savefogInfo();

    void ListFields(engine::FieldVisitor& fields) override;

private:
    struct RendererInfo {
        engine::Ref<engine::Renderer> renderer;
        int lightmapIndex = 0;
        Vec4 lightmapOffsetScale;

        void ListFields(engine::FieldVisitor& fields);
    };

    void OnCreate() override;

    std::vector<RendererInfo> mRendererInfo;
    Color mSkyColor{0.83f, 0.83f, 0.83f, 1};
    Color mEquatorColor{0.52f, 0.54f, 0.55f, 1};
    Color mGroundColor{0.51f, 0.51f, 0.51f, 1};
    engine::AmbientMode mAmbientMode = engine::AmbientMode::ThreeColors;
    bool mFog = false;
    engine::FogMode mFogMode = engine::FogMode::Linear;
    Color mFogColor = kClear;
    float mFogStart = 0;
    float mFogEnd = 0;
    float mFogDensity = 0;
};

} // namespace vantor
