/*
 * Draws the scene at reduced size and stretches it back under the interface. Each request stores
 * its cameras and scale, and CheckState then compares these with mCurState, the record of what is
 * in force. A reduced scale lends the scene camera a temporary texture and hangs a recorded draw
 * of it on the interface camera. ReturnToScreen undoes exactly what mCurState names, so it has to
 * run before that record, the texture or the draw objects are replaced.
 */
#include "rendering/quality/SceneCameraPixelCtrl.h"

#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Instantiate.h"
#include "engine/world/Screen.h"
#include "resources/assets/AssetManager.h"

namespace vantor {

using namespace engine;
using ScreenPixel = SceneCameraPixelCtrl::ScreenPixel;

ScreenPixel SceneCameraPixelCtrl::ParseState(int value) {
    return value == 1 ? ScreenPixel::EIGHTY_PERCENT : value == 2 ? ScreenPixel::SEVENTY_PERCENT : ScreenPixel::FULL;
}

float SceneCameraPixelCtrl::GetFactor(ScreenPixel state) {
    return state == ScreenPixel::EIGHTY_PERCENT ? 0.8f : state == ScreenPixel::SEVENTY_PERCENT ? 0.7f : 1;
}

void SceneCameraPixelCtrl::SetState(int value) {
    mLastState = ParseState(value);
    SetState(mLastState);
}

// Leaves mLastState alone, unlike the overload for numbers. A scale set this way while disabled is
// applied at once, but enabling goes back to mLastState.
void SceneCameraPixelCtrl::SetState(ScreenPixel state) {
    mState = state;
    CheckState();
}

void SceneCameraPixelCtrl::SetPixel(Camera* sceneCamera, Camera* uiCamera, int value) {
    SetMainCamera(sceneCamera);
    SetUICamera(uiCamera);
    SetState(value);
}

void SceneCameraPixelCtrl::SetMainCamera(Camera* camera) {
    if (camera)
        mCamera = camera;
}

void SceneCameraPixelCtrl::SetUICamera(Camera* camera) {
    if (camera)
        mUiCamera = camera;
}

void SceneCameraPixelCtrl::SetShader(std::string bundle, std::string asset) {
    mBundle = std::move(bundle);
    mAsset = std::move(asset);
}

void SceneCameraPixelCtrl::ListFields(FieldVisitor& fields) {
    fields("uiCamera", mUiCamera);
    fields("mCamera", mCamera);
    fields("state", mState);
    fields("lastState", mLastState);
    fields("_isStartUp", mIsStartUp);
    fields("_bundle", mBundle);
    fields("_asset", mAsset);
}

void SceneCameraPixelCtrl::OnEnable() {
    if (!mCamera || !mUiCamera)
        return SetEnabled(false);
    // Clears mCurState, so that CheckState builds a reduced scale afresh even if the same one was
    // applied while disabled.
    ReturnToScreen();
    SetState(mLastState);
}

void SceneCameraPixelCtrl::OnDisable() {
    mLastState = std::exchange(mState, ScreenPixel::FULL);
    ReleaseDraw();
}

void SceneCameraPixelCtrl::TearDown() {
    Component::TearDown();
    ReleaseDraw();
}

void SceneCameraPixelCtrl::CheckState() {
    const float factor = GetFactor(mState);
    if (factor == 1)
        return ReturnToScreen();
    // If nothing differs, the texture is kept. If a camera or the material is missing, the former
    // setup also stays in force, although mState already holds the new request. PrepareDraw comes
    // last, so the material is looked up only when a change is due.
    const Applied wanted{mState, mCamera, mUiCamera};
    if (wanted == mCurState || !mCamera || !mUiCamera || !PrepareDraw())
        return;

    // Must precede the new setup: it takes the draw off the former interface camera, which may not
    // be the one now in mUiCamera.
    ReturnToScreen();
    // A screen of 1920 by 1080 at 0.8 gives 1536 by 864. The lower bound keeps a side of one pixel
    // from becoming 0.
    const auto scaled = [&](int size) { return std::max(TruncateToInt(static_cast<float>(size) * factor), 1); };
    mRt = RenderTexture::GetTemporary(scaled(Screen::GetWidth()), scaled(Screen::GetHeight()), 16, kDefaultHdrFormat);
    mCamera->SetTargetTexture(mRt.Get());
    mMat->SetMainTexture(mRt.Get());
    mUiCamera->AddCommandBuffer(CameraEvent::BeforeForwardOpaque, *mCommandBuffer);
    mCurState = wanted;
}

bool SceneCameraPixelCtrl::PrepareDraw() {
    // A set mMat stands for the whole draw, since the mesh and the command buffer are made along
    // with it.
    if (mMat)
        return true;
    Material* loaded = AssetManager::Instance().GetAssetObjWithType<Material>(mBundle, mAsset);
    if (!loaded) {
        Log::Warning("The render scale cannot change: the material '{}' of '{}' is not loaded", mAsset, mBundle);
        return false;
    }
    ReleaseDraw();
    // A copy, because CheckState writes the main texture, which would otherwise change the loaded
    // asset for its other users.
    mMat = Instantiate(*loaded);
    mMat->SetHidden(true);

    // Already in clip space. The two triangles wind opposite ways, so the material's shader must not cull.
    const Vertex corners[] = {{{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}};
    const VertexIndex triangles[] = {0, 1, 2, 1, 2, 3};
    mMesh = CreateHidden<Mesh>();
    mMesh->Set(corners, triangles);

    mCommandBuffer = CommandBuffer::Create("Scaled scene");
    // Recorded once and used for every scale: only the main texture of mMat changes afterwards.
    mCommandBuffer->DrawMesh(*mMesh, Mat4(1), *mMat);
    return true;
}

void SceneCameraPixelCtrl::ReturnToScreen() {
    if (mCurState.uiCamera && mCommandBuffer)
        mCurState.uiCamera->RemoveCommandBuffer(CameraEvent::BeforeForwardOpaque, *mCommandBuffer);
    if (mCurState.camera)
        mCurState.camera->SetTargetTexture(nullptr);
    // The scene camera has let go of the texture by now, and mRt is emptied before the pool gets
    // it back.
    RenderTexture::ReleaseTemporary(std::exchange(mRt, nullptr).Get());
    mCurState = {};
}

void SceneCameraPixelCtrl::ReleaseDraw() {
    ReturnToScreen();
    DestroyNow(mCommandBuffer);
    DestroyNow(mMesh);
    DestroyNow(mMat);
}

} // namespace vantor
