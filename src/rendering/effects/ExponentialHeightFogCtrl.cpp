/*
 * Publishes the height fog settings just before the camera on its object renders, and turns the
 * keyword off just after. The values go to shader globals and render settings, which are shared,
 * so the last component to write them decides what later cameras find there.
 */
#include "rendering/effects/ExponentialHeightFogCtrl.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Transform.h"
#include "rendering/state/ShaderIds.h"

namespace vantor {

using namespace engine;

void ExponentialHeightFogCtrl::ListFields(FieldVisitor& fields) {
    fields("heightFogEnable", HeightFogEnable);
    fields("heightFogColor", HeightFogColor);
    fields("fogHeight", FogHeight);
    fields("heightBaseCamera", HeightBaseCamera);
    fields("fogDensity", FogDensity);
    fields("fogFalloff", FogFalloff);
    fields("fogStartDis", FogStartDis);
    fields("RoleLightCtrl", RoleLightCtrl);
    fields("RoleAmbCtrl", RoleAmbCtrl);
    fields("GlobalRoleParam", mGlobalRoleParam);
}

void ExponentialHeightFogCtrl::SetParams() const {
    const ShaderIds& ids = ShaderIds::Get();
    ShaderGlobals& globals = ShaderGlobals::Get();
    // With FogHeight 5 and this object at y 12, the published height is 17 if HeightBaseCamera is
    // set, and 5 otherwise.
    const float height = FogHeight + (HeightBaseCamera ? GetTransform().GetPosition().y : 0);
    RenderSettings::Get().fogColor = HeightFogColor;
    globals.properties.SetVector(ids.heightFogParam, {FogDensity, FogFalloff, height, FogStartDis});
    // x and y come from the two public fields, so whatever mGlobalRoleParam holds in its own x and
    // y has no effect here.
    globals.properties.SetVector(ids.globalRoleParam,
                                 {RoleLightCtrl, RoleAmbCtrl, mGlobalRoleParam.z, mGlobalRoleParam.w});
    // Set also clears the keyword when the fog is switched off. The parameters above are published
    // either way.
    globals.keywords.Set(ids.heightFog, HeightFogEnable);
}

void ExponentialHeightFogCtrl::OnPostRender(Camera&) {
    // Keeps cameras that render later, and have no such component, from inheriting the height fog.
    ShaderGlobals::Get().keywords.Disable(ShaderIds::Get().heightFog);
}

} // namespace vantor
