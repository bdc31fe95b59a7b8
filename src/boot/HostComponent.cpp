#include "boot/HostComponent.h"

#include "boot/AppDelegate.h"
#include "engine/world/SceneObject.h"

namespace vantor {

void HostComponent::OnCreate() {
    GetTransform().GetRoot().GetSceneObject().KeepAcrossScenes();
}

void HostComponent::OnPause(bool paused) {
    AppDelegate::Instance().OnPause(paused);
}

void HostComponent::OnFocus(bool focused) {
    AppDelegate::Instance().OnFocus(focused);
}

void HostComponent::OnLowMemory() {
    AppDelegate::Instance().OnAppMemory();
}

void HostComponent::OnQuit() {
    AppDelegate::Instance().OnQuit();
}

} // namespace vantor
