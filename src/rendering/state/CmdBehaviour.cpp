/*
 * Ties a pair of recorders to a camera. Bind chooses their kind by whether the application is
 * playing, lets the subclass fill them and, in play, attaches their buffers; UpdateParams refills
 * them in place, and Unbind detaches and releases them. Both recorders are set and dropped
 * together, so testing the first is enough.
 */
#include "rendering/state/CmdBehaviour.h"

#include "engine/render/Camera.h"
#include "engine/world/Application.h"
#include "engine/world/FieldVisitor.h"
#include "rendering/state/SkarnCmd.h"
#include "rendering/state/SkarnEditorCmd.h"

namespace vantor {

using namespace engine;

Camera* CmdBehaviour::GetCamera() const {
    return mCamera.Get();
}

void CmdBehaviour::SetCamera(Camera* camera) {
    // Has to come before the change, because the buffers are removed from whichever camera mCamera
    // holds.
    Unbind();
    mCamera = camera;
    Bind();
}

void CmdBehaviour::UpdateParams() {
    if (!IsBound() || !IsDirty())
        return;
    mCmd->Clear();
    mCmdEnd->Clear();
    FixDataEnable(*mCmd);
    FixDataDisable(*mCmdEnd);
}

void CmdBehaviour::ListFields(FieldVisitor& fields) {
    fields("mCamera", mCamera);
}

void CmdBehaviour::Bind() {
    OnEnabled();
    ReleaseCmd();
    if (!mCamera)
        mCamera = Camera::GetMain();
    if (!mCamera)
        return SetEnabled(false);

    if (!Application::IsPlaying) {
        mCmd = std::make_unique<SkarnEditorCmd>();
        mCmdEnd = std::make_unique<SkarnEditorCmd>();
        // These recorders write at once, so running FixDataDisable here as well would undo the
        // state immediately.
        return FixDataEnable(*mCmd);
    }
    mCmd = std::make_unique<SkarnCmd>("EnableGlobalGI");
    mCmdEnd = std::make_unique<SkarnCmd>("DisableGlobalGI");
    FixDataEnable(*mCmd);
    FixDataDisable(*mCmdEnd);
    mCamera->AddCommandBuffer(CameraEvent::BeforeForwardOpaque, *mCmd->GetCmd());
    mCamera->AddCommandBuffer(CameraEvent::AfterImageEffects, *mCmdEnd->GetCmd());
}

void CmdBehaviour::Unbind() {
    // Still bound without a camera means that the camera was destroyed first.
    if (!mCamera && !IsBound())
        return;
    ReleaseCmd();
    OnDisabled();
}

void CmdBehaviour::ReleaseCmd() {
    if (!IsBound())
        return;
    // Editor recorders have no buffer and were never attached; a destroyed camera has nothing to
    // detach from.
    if (mCamera && mCmd->GetCmd() && mCmdEnd->GetCmd()) {
        mCamera->RemoveCommandBuffer(CameraEvent::BeforeForwardOpaque, *mCmd->GetCmd());
        mCamera->RemoveCommandBuffer(CameraEvent::AfterImageEffects, *mCmdEnd->GetCmd());
    }
    std::exchange(mCmd, nullptr)->Release();
    std::exchange(mCmdEnd, nullptr)->Release();
}

// If disabling has already unbound the component, the second release finds no recorders and
// returns.
void CmdBehaviour::TearDown() {
    Component::TearDown();
    ReleaseCmd();
}

} // namespace vantor
