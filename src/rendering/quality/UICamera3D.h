#pragma once

#include "engine/render/RenderListeners.h"
#include "engine/render/RenderSettings.h"
#include "engine/world/Component.h"

namespace vantor {

/// Keeps the scene's fog off the models that its camera shows inside the interface.
class UICamera3D final : public engine::Component, public engine::CameraListener {
private:
    void OnPreRender(engine::Camera&) override {
        mUseEngineFog = std::exchange(engine::RenderSettings::Get().fog, false);
    }
    void OnPostRender(engine::Camera&) override { engine::RenderSettings::Get().fog = mUseEngineFog; }

    bool mUseEngineFog = false;
};

} // namespace vantor
