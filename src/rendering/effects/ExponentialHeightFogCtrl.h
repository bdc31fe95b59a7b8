#pragma once

#include "base/Color.h"
#include "engine/render/RenderListeners.h"
#include "engine/world/Component.h"

namespace vantor {

/// Tells the shaders, for the camera on its object, about fog that thins out with height. Only the keyword is taken
/// back after that camera; the parameters and the world's fog colour stay.
class ExponentialHeightFogCtrl final : public engine::Component, public engine::CameraListener {
public:
    bool HeightFogEnable = true;
    Color HeightFogColor{0.2f, 0.5f, 1, 0.8f};
    float FogHeight = 0;
    /// Whether FogHeight counts from the camera.
    bool HeightBaseCamera = false;
    float FogDensity = 0.0031f;
    float FogFalloff = 0.663f;
    float FogStartDis = 10;
    float RoleLightCtrl = -0.35f;
    float RoleAmbCtrl = 0;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnPreRender(engine::Camera&) override { SetParams(); }
    void OnPostRender(engine::Camera& camera) override;
    void SetParams() const;

    /// Only z and w are published from here.
    Vec4 mGlobalRoleParam;
};

} // namespace vantor
