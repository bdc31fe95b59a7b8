#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/RenderListeners.h"
#include "engine/world/Component.h"

namespace vantor {

/// Swaps front and back faces while its camera renders, as a mirrored view needs.
class CameraInvestCull final : public engine::Component, public engine::CameraListener {
private:
    void OnPreRender(engine::Camera&) override { mOldCulling = std::exchange(engine::Graphics::InvertCulling, true); }
    void OnPostRender(engine::Camera&) override { engine::Graphics::InvertCulling = mOldCulling; }

    bool mOldCulling = false;
};

} // namespace vantor
