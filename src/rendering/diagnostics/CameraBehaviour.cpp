/*
 * Relays one camera's render notifications to a component that may sit on another object. OnEnable
 * settles which camera is meant and puts a forwarder on its object, and OnDisable removes it.
 * Between the two, the forwarder calls Owner before and after each render.
 */
#include "rendering/diagnostics/CameraBehaviour.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderListeners.h"
#include "engine/world/Application.h"
#include "engine/world/FieldVisitor.h"

namespace vantor {

using namespace engine;

class CameraBehaviour::CamraEventCmd final : public Component, public CameraListener {
public:
    Ref<CameraBehaviour> Owner;

    void OnPreRender(Camera&) override {
        if (Owner)
            Owner->CameraOnPreRender();
    }
    void OnPostRender(Camera&) override {
        if (Owner)
            Owner->CameraOnPostRender();
    }

private:
    // Copying the camera's object copies this component too, without an owner.
    void OnStart() override {
        // The second test catches a copy whose Owner is set but keeps a different forwarder. It
        // relies on OnStart running after OnEnable has filled in mForwarder and Owner.
        if (!Owner || Owner->mForwarder.Get() != this)
            Destroy(*this);
    }
};

void CameraBehaviour::SetCamera(Camera* camera) {
    mCamera = camera;
    // Moves the forwarder to the new camera. Both calls are virtual, so a derived class also drops
    // what it had tied to the old one. When not running, the next OnEnable picks the camera up.
    if (IsRunning()) {
        OnDisable();
        OnEnable();
    }
}

void CameraBehaviour::ListFields(FieldVisitor& fields) {
    fields("mCamera", mCamera);
}

void CameraBehaviour::OnEnable() {
    if (!mCamera)
        mCamera = Camera::GetMain();
    if (!mCamera)
        return SetEnabled(false);
    if (!Application::IsPlaying)
        return;
    mForwarder = mCamera->GetSceneObject().AddComponent<CamraEventCmd>();
    mForwarder->SetHidden(true);
    mForwarder->Owner = this;
}

void CameraBehaviour::OnDisable() {
    DestroyNow(mForwarder);
}

} // namespace vantor
