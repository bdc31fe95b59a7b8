#include "engine/web/WebRequest.h"

#include "base/Files.h"
#include "engine/web/WebThread.h"
#include "engine/web/WebTransfer.h"

namespace vantor::engine {

WebRequest::WebRequest(std::string address, WebOptions options)
    : mTransfer(std::make_shared<WebTransfer>(std::move(address), std::move(options))) {
    WebThread::Get().Add(mTransfer);
}

WebRequest::~WebRequest() {
    if (!IsDone()) {
        mTransfer->Abandon();
        WebThread::Get().Wake();
    }
}

std::optional<Bytes> WebRequest::ReadNow(const std::string& address, float timeout) {
    if (const std::optional<std::string> path = GetLocalPath(address))
        return ReadFile(*path);
    WebOptions options;
    options.timeout = timeout;
    WebRequest request(address, std::move(options));
    request.mTransfer->Wait();
    if (!request.HasSucceeded())
        return std::nullopt;
    return request.TakeBody();
}

WebResult WebRequest::GetResult() const {
    return mTransfer->GetResult();
}

std::string_view WebRequest::GetError() const {
    return IsDone() ? mTransfer->GetError() : std::string_view();
}

std::uint64_t WebRequest::GetDownloadedBytes() const {
    return mTransfer->GetDownloadedBytes();
}

ByteView WebRequest::GetBody() const {
    return HasSucceeded() ? mTransfer->GetBody() : ByteView();
}

Bytes WebRequest::TakeBody() {
    return HasSucceeded() ? std::move(mTransfer->GetBody()) : Bytes();
}

} // namespace vantor::engine
