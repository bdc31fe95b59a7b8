#pragma once

#include "boot/HostComponent.h"

namespace vantor {

/// A reduced host, for trying scripts out: no configuration, no boot states and no Java side.
class GameClient : public HostComponent {
private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

} // namespace vantor
