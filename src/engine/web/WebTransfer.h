#pragma once

#include "engine/web/WebRequest.h"

#include <atomic>

namespace vantor::engine {

/// The file that an address names; nothing for an http or https URL.
std::optional<std::string> GetLocalPath(std::string_view address);

/// What a request shares with the web thread. The thread owns the body and the error until it publishes the result,
/// and the request owns them afterwards.
class WebTransfer {
public:
    WebTransfer(std::string address, WebOptions options) : mAddress(std::move(address)), mOptions(std::move(options)) {}

    const std::string& GetAddress() const { return mAddress; }
    const WebOptions& GetOptions() const { return mOptions; }

    WebResult GetResult() const { return mResult; }
    std::string_view GetError() const { return mError; }
    Bytes& GetBody() { return mBody; }
    std::uint64_t GetDownloadedBytes() const { return mDownloadedBytes; }

    void Wait() const { mResult.wait(WebResult::InProgress); }
    void Abandon() { mAbandoned = true; }
    bool IsAbandoned() const { return mAbandoned; }

    /// For the web thread. False if the chunk is refused, which ends the transfer with FinishRefused.
    bool Receive(ByteView chunk) noexcept;
    void FinishRefused();
    void Finish(WebResult result, std::string error = {});

private:
    const std::string mAddress;
    const WebOptions mOptions;
    Bytes mBody;
    std::string mError;
    std::atomic<std::uint64_t> mDownloadedBytes = 0;
    std::atomic<WebResult> mResult = WebResult::InProgress;
    std::atomic<bool> mAbandoned = false;
};

} // namespace vantor::engine
