#pragma once

#include "boot/update/UpdateState.h"

namespace vantor {

/// On the first launch after an installation, forgets what earlier installations downloaded.
class FirstEnterState final : public UpdateState {
public:
    FirstEnterState() : UpdateState("FirstEnterState") {}

private:
    void OnEnter() override;
    static engine::Routine SetUp();
    static void GoOn();
};

} // namespace vantor
