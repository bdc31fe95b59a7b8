/*
 * Tells web addresses from local ones and takes one request from its first chunk to its published
 * result. Receive counts each chunk, then hands it to the handler or appends it to the body;
 * Finish wakes whoever waits for the result.
 */
#include "engine/web/WebTransfer.h"

#include "base/Log.h"
#include "base/Text.h"

namespace vantor::engine {
namespace {

/// Keeps a server that never stops sending from exhausting the memory.
constexpr std::size_t kMaxBodySize = std::size_t{512} << 20;

bool HasScheme(std::string_view address, std::string_view scheme) {
    return EqualsIgnoreCase(address.substr(0, scheme.size()), scheme);
}

} // namespace

bool IsWebAddress(std::string_view address) {
    return HasScheme(address, "http://") || HasScheme(address, "https://");
}

std::optional<std::string> GetLocalPath(std::string_view address) {
    constexpr std::string_view kFile = "file://";
    if (IsWebAddress(address))
        return std::nullopt;
    return std::string(address.substr(HasScheme(address, kFile) ? kFile.size() : 0));
}

bool WebTransfer::Receive(ByteView chunk) noexcept {
    if (chunk.empty())
        return true;
    mDownloadedBytes += chunk.size();
    try {
        if (mOptions.handler)
            return !mAbandoned && mOptions.handler->ReceiveData(chunk);
        // The count already includes this chunk, so a body of exactly 512 MiB passes and one byte
        // more is refused before it is stored.
        if (mDownloadedBytes > kMaxBodySize)
            return false;
        mBody.insert(mBody.end(), chunk.begin(), chunk.end());
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Cannot take the data of {}: {}", mAddress, failure.what());
        return false;
    }
}

void WebTransfer::FinishRefused() {
    Finish(WebResult::DataProcessingError,
           mOptions.handler ? "The download handler aborted the request" : "The response is too large");
}

void WebTransfer::Finish(WebResult result, std::string error) {
    // The error goes in first: once the result is stored, the waiting request may read it without
    // a lock.
    mError = std::move(error);
    mResult = result;
    mResult.notify_all();
}

} // namespace vantor::engine
