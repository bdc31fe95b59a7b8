#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawState.h"

namespace vantor::engine {

class Renderer;

/// One render of one camera. Listeners may render other cameras, so these nest; each leaves the draw state as it
/// found it.
class CameraRender {
public:
    CameraRender(Camera& camera, Shader* replacement, std::string_view tag);
    ~CameraRender();
    CameraRender(const CameraRender&) = delete;
    CameraRender& operator=(const CameraRender&) = delete;

    void Run();

private:
    void Cull();
    void NotifyRenderers();
    void BeginTarget(bool hasEffects);
    void DrawScene();
    void DrawSky();
    void CaptureDepth();
    void ApplyImageEffects();
    void Execute(CameraEvent event) const;
    /// Points the draw state at the camera's view and at `target`.
    void Activate(RenderTexture* target) const;

    Camera& mCamera;
    Ref<Shader> mReplacement;
    std::string_view mTag;
    DrawState::View mOuterView;
    /// Where its renderers begin in the stack that all renders share.
    std::size_t mFirstVisible;
    /// The camera's target as the drawing began; empty for the screen.
    Ref<RenderTexture> mTarget;
    /// Temporary textures: the picture on its way through the image effects, and the opaque draws' depth.
    Ref<RenderTexture> mImage;
    Ref<RenderTexture> mDepth;
};

} // namespace vantor::engine
