/*
 * Passes the moments before and after a camera renders on to two stored functions, without handing
 * them the camera. The setters may run at any time, and the overrides read whatever function is
 * held when the camera calls.
 */
#pragma once

#include "base/CallIfSet.h"
#include "engine/render/RenderListeners.h"
#include "engine/world/Component.h"

namespace vantor {

/// Calls a script before and after the camera on its object renders.
class PostEffector final : public engine::Component, public engine::CameraListener {
public:
    using PostEffectorOnPreRenderDelegate = std::function<void()>;
    using PostEffectorOnPostRenderDelegate = std::function<void()>;

    // Replaces the function held before; an empty one clears it.
    void SetOnPreRenderDelegate(PostEffectorOnPreRenderDelegate call) { mOnPreRenderDelegate = std::move(call); }
    void SetOnPostRenderDelegate(PostEffectorOnPostRenderDelegate call) { mOnPostRenderDelegate = std::move(call); }

private:
    void OnPreRender(engine::Camera&) override { CallIfSet(mOnPreRenderDelegate); }
    void OnPostRender(engine::Camera&) override { CallIfSet(mOnPostRenderDelegate); }

    PostEffectorOnPreRenderDelegate mOnPreRenderDelegate;
    PostEffectorOnPostRenderDelegate mOnPostRenderDelegate;
};

} // namespace vantor
