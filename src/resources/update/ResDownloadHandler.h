#pragma once

#include "base/Digest.h"
#include "engine/web/WebRequest.h"

namespace vantor {

/// Collects one attempt's bytes and sums them as they arrive, so that verifying needs no second pass. The web thread
/// has it to itself until the request is done.
class ResDownloadHandler final : public engine::DownloadHandler {
public:
    explicit ResDownloadHandler(std::int64_t listedSize);

    /// Refuses an empty chunk, and a file beyond 2 GB.
    bool ReceiveData(ByteView chunk) override;

    std::uint32_t GetCrc() const { return mCrc; }
    Bytes& GetBuffer() { return mRecvBuffer; }

private:
    Bytes mRecvBuffer;
    std::uint32_t mCrc = kResCrc32Start;
};

} // namespace vantor
