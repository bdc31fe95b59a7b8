/*
 * Keeps a shadow camera at a fixed offset from the followed object, and on each update publishes
 * its matrix and map and renders it. SetLight determines the direction and the offset, and OnStart
 * supplies the map and the shader. OnUpdate does nothing until there are both a camera and an
 * object to follow.
 */
#include "rendering/lighting/DepthCameraHelper.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/world/FieldVisitor.h"
#include "rendering/state/LoadedShader.h"
#include "rendering/state/ShaderIds.h"

namespace vantor {

using namespace engine;

void DepthCameraHelper::SetLight(Light* light) {
    if (!light)
        return;
    mMainLight = light;
    const Quat rotation = light->GetTransform().GetLocalRotation();
    GetTransform().SetLocalRotation(rotation);
    // Steps back against the light's direction, by 10 units at the default distance. The result is
    // stored, so a later change of the light's rotation or of the distance needs another SetLight.
    mFollowOffset = rotation * kForward * -static_cast<float>(mDepthCameraDist);
}

void DepthCameraHelper::SetFollowObj(SceneObject* object) {
    mFollowObj = object;
}

void DepthCameraHelper::ListFields(FieldVisitor& fields) {
    fields("mMainLight", mMainLight);
    fields("mDepthCameraDist", mDepthCameraDist);
    fields("mFollowObj", mFollowObj);
    fields("mFollowOffset", mFollowOffset);
    fields("mShadowShaderBundle", mShadowShaderBundle);
    fields("mShadowShaderName", mShadowShaderName);
}

void DepthCameraHelper::OnCreate() {
    // Stays empty if the object has no camera, which the later callbacks test for.
    mDepthCamera = GetComponent<Camera>();
    GetSceneObject().KeepAcrossScenes();
}

void DepthCameraHelper::OnStart() {
    constexpr int kMapSize = 1024;
    // Halves and then shifts by a half, so clip coordinates from -1 to 1 become texture
    // coordinates from 0 to 1.
    const Mat4 clipToTexture = MakeTransform(Vec3(0.5f), Quat(), Vec3(0.5f));
    ShaderGlobals::Get().properties.SetMatrix(ShaderIds::Get().shadowCorrectMatrix, clipToTexture);
    if (!mDepthCamera)
        return;
    mRenderTex = CreateHidden<RenderTexture>(kMapSize, kMapSize, 0, TextureFormat::R8);
    mDepthCamera->SetTargetTexture(mRenderTex.Get());
    mDepthCamera->SetReplacementShader(GetLoadedShader(mShadowShaderBundle, mShadowShaderName), "RenderType");
}

void DepthCameraHelper::OnUpdate() {
    if (!mFollowObj || !mDepthCamera)
        return;
    // The move comes before the matrices are read, so that the published matrix and the render
    // belong to the same camera position.
    GetTransform().SetPosition(mFollowObj->GetTransform().GetPosition() + mFollowOffset);
    PropertyBlock& globals = ShaderGlobals::Get().properties;
    globals.SetMatrix(ShaderIds::Get().shadowProjectionMatrix,
                      mDepthCamera->GetProjection() * mDepthCamera->GetWorldToCamera());
    globals.SetTexture(ShaderIds::Get().shadowDepthTexture, mRenderTex.Get());
    mDepthCamera->Render();
}

void DepthCameraHelper::OnDestroy() {
    // Without its texture the camera would draw depths onto the screen.
    if (mDepthCamera && mRenderTex)
        mDepthCamera->SetEnabled(false);
    DestroyNow(mRenderTex);
}

} // namespace vantor
