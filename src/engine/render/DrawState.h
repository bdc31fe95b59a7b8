#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/KeywordSet.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace vantor::engine {

/// The active target and view, and the road from a draw item to the device. Graphics is its public face.
class DrawState {
public:
    /// What a camera changes while it renders, and puts back afterwards.
    struct View {
        /// Empty for the screen.
        Ref<RenderTexture> target;
        Mat4 worldToCamera;
        Mat4 projection;
        Vec2 planes{0.3f, 1000};
        bool orthographic = false;
        Ref<RenderTexture> depthTexture;
    };

    enum class Mode {
        Normal,
        /// The mesh is in clip space, and neither culled nor tested against depth.
        Blit,
        /// The mesh is around the eye and infinitely far away, and seen from either side.
        Sky,
    };

    static DrawState& Get();

    const View& GetView() const { return mView; }
    void SetView(const View& view);
    Vec2 GetTargetSize() const;

    /// Takes in the clock, the main light and the render settings.
    void ReadEnvironment();

    void Clear(const std::optional<Color>& color);
    /// `replacement` and `tag` are as for Camera::SetReplacementShader.
    void Draw(const DrawItem& item, Mode mode = Mode::Normal, Shader* replacement = nullptr, std::string_view tag = {});

    /// While false, what goes to the screen is dropped.
    bool ScreenOpen = true;

private:
    void SetDrawValues(const DrawItem& item, Mode mode);

    View mView;
    /// The engine's uniforms: those that last, and those of one draw.
    PropertyBlock mSceneValues;
    PropertyBlock mDrawValues;
    KeywordSet mDrawKeywords;
};

} // namespace vantor::engine
