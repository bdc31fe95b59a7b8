#pragma once

// Interfaces through which a running component takes part in rendering. It derives from one beside Component; there
// is nothing to register. The calls may do anything, including rendering other cameras.

namespace vantor::engine {

class Camera;
class RenderTexture;

/// For a component on a camera's object.
class CameraListener {
public:
    /// After culling, before anything is drawn.
    virtual void OnPreRender(Camera& /*camera*/) {}
    /// After the scene has been drawn, before the image effects. The camera's target and view are still active.
    virtual void OnPostRender(Camera& /*camera*/) {}

protected:
    virtual ~CameraListener() = default;
};

/// For a component on a camera's object. Effects follow one another in the order of the components.
class ImageEffect {
public:
    /// Must cover the destination, if only by a plain blit. Null is the screen.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;

protected:
    virtual ~ImageEffect() = default;
};

/// For a component on a renderer's object.
class RendererListener {
public:
    /// The camera has found the renderer in view. Comes before that camera's OnPreRender.
    virtual void OnWillRender(Camera& camera) = 0;

protected:
    virtual ~RendererListener() = default;
};

} // namespace vantor::engine
