#pragma once

#include "boot/update/UpdateState.h"

namespace vantor {

/// Downloads the files that are needed before play, and shows how far it is. It ends once each has been tried.
class UpdateResState final : public UpdateState {
public:
    UpdateResState() : UpdateState("UpdateResState") {}

    void StateUpdate() override;

    /// Puts the two lengths, in megabytes, in the place of "{0:N2}" and "{1:N2}".
    static std::string FormatProgress(std::string_view pattern, std::int64_t doneBytes, std::int64_t allBytes);

private:
    void OnEnter() override;
    void OnQuit() override;

    std::int64_t mDownloadCurLen = 0;
    std::int64_t mDownloadAllLen = 1;
};

} // namespace vantor
