#pragma once

#include "engine/render/RenderListeners.h"
#include "engine/world/Component.h"

namespace vantor {

/// Calls a script before and after the camera on its object renders.
class PostEffector final : public engine::Component, public engine::CameraListener {
public:
    using PostEffectorOnPreRenderDelegate = std::function<void()>;
    using PostEffectorOnPostRenderDelegate = std::function<void()>;

    void SetOnPreRenderDelegate(PostEffectorOnPreRenderDelegate call) { mOnPreRenderDelegate = std::move(call); }
    void SetOnPostRenderDelegate(PostEffectorOnPostRenderDelegate call) { mOnPostRenderDelegate = std::move(call); }

private:
    void OnPreRender(engine::Camera&) override { CallCopy(mOnPreRenderDelegate); }
    void OnPostRender(engine::Camera&) override { CallCopy(mOnPostRenderDelegate); }

    /// By value, since the callback may replace itself.
    static void CallCopy(std::function<void()> call) {
        if (call)
            call();
    }

    PostEffectorOnPreRenderDelegate mOnPreRenderDelegate;
    PostEffectorOnPostRenderDelegate mOnPostRenderDelegate;
};

} // namespace vantor
