#pragma once

#include "base/Bytes.h"
#include "boot/update/UpdateState.h"

#include <optional>

namespace vantor {

/// Asks the update service for the resource version and the resource server. The game cannot go on without them, so
/// when the resends are used up it asks the player to try again.
class GetServerInfoState final : public UpdateState {
public:
    explicit GetServerInfoState(int resendLimit) : UpdateState("GetServerInfoState"), mMaxTimes(resendLimit) {}

    void StateUpdate() override;

private:
    void OnEnter() override;
    void OnQuit() override;

    engine::Routine AskService();
    /// Nothing if the reply has been taken; else the service's message, which may be empty.
    static std::optional<std::string> TakeReply(const Bytes& body);

    const int mMaxTimes;
    bool mIsRequest = false;
    bool mIsFinish = false;
};

} // namespace vantor
