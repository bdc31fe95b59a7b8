#pragma once

#include "base/Digest.h"
#include "engine/web/WebRequest.h"

#include <mutex>

namespace vantor {

/// Takes one attempt's bytes from the web thread and sums them as they arrive, so that verifying needs no second pass.
class ResDownloadHandler final : public engine::DownloadHandler {
public:
    /// Refuses an empty chunk, and a file beyond 2 GB.
    bool ReceiveData(ByteView chunk) override;

    /// What has arrived and not been taken. Nothing if that is too little to be worth a write, or if the web thread is
    /// adding to it just now.
    Bytes TakePiece();

    // Once the request is done.
    Bytes TakeRest() { return std::move(mRecvBuffer); }
    std::uint32_t GetCrc() const { return mCrc; }

private:
    std::size_t mReceiveLen = 0;
    std::uint32_t mCrc = kResCrc32Start;

    std::mutex mBufferLock;
    Bytes mRecvBuffer;
};

} // namespace vantor
