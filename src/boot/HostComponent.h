#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// What the two hosts share: an object that outlives scene loads, and the platform's news passed on to the MainTable.
class HostComponent : public engine::Component {
protected:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnLowMemory() override;
    void OnQuit() override;
};

} // namespace vantor
