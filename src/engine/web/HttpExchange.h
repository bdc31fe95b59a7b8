#pragma once

#include <memory>

struct curl_mime;

namespace vantor::engine {

class WebForm;
class WebTransfer;

/// One transfer's libcurl handle, a member of the web thread's multi handle for as long as it lives.
class HttpExchange {
public:
    /// Throws Error.
    HttpExchange(void* multi, std::shared_ptr<WebTransfer> transfer);
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    WebTransfer& GetTransfer() const { return *mTransfer; }
    bool Owns(const void* handle) const { return handle == mHandle.get(); }

    /// Publishes the result that goes with libcurl's closing code.
    void Finish(int code);

private:
    void PostUrlEncoded(const WebForm& form);
    void PostMultipart(const WebForm& form);

    void* mMulti;
    std::shared_ptr<WebTransfer> mTransfer;
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> mParts;
    std::unique_ptr<void, void (*)(void*)> mHandle;
};

} // namespace vantor::engine
