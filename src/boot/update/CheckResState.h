#pragma once

#include "boot/update/UpdateState.h"

#include <optional>

namespace vantor {

/// Skips the update if it is switched off, or if the server's resource version is the one that is stored. A
/// development build reads that version from a file on the server.
class CheckResState final : public UpdateState {
public:
    CheckResState() : UpdateState("CheckResState") {}

    void StateUpdate() override;

private:
    void OnEnter() override;
    static void Compare(std::optional<int> serverVersion);

    bool mIsDevMode = true;
};

} // namespace vantor
