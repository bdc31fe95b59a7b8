#pragma once

#include "base/Bytes.h"
#include "engine/web/WebForm.h"

#include <memory>
#include <optional>
#include <string>

namespace vantor::engine {

class WebTransfer;

/// Takes a body piece by piece, in place of the request's own buffer.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    /// Runs on the web thread, so leave the handler's state alone until the request is done. Returning false aborts
    /// the request. The body of an HTTP error is not passed on.
    virtual bool ReceiveData(ByteView chunk) = 0;
};

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

/// How a request is made, fixed at its construction.
struct WebOptions {
    /// Seconds of real time for the whole request; 0 is no limit.
    float timeout = 0;
    /// Makes it a POST.
    std::optional<WebForm> form;
    std::shared_ptr<DownloadHandler> handler;
    /// Lets the address name a local file. Only the client's own reads of its packaged folder set it: an address that
    /// a script or a server gives would otherwise hand any file of the device to whoever asked.
    bool readsFiles = false;
};

/// Whether the address is an http or https URL, the scheme in any case.
bool IsWebAddress(std::string_view address);

/// One request, under way on the web thread from its construction on, and abandoned by its destruction. Poll IsDone.
///
/// An address is an http or https URL; with WebOptions::readsFiles it may also be a local file: its path, with
/// "file://" in front or not, taken literally. Any other address fails at once. Certificates are verified, and
/// redirections followed to http and https addresses only.
class WebRequest {
public:
    explicit WebRequest(std::string address, WebOptions options = {});
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// The whole content, waiting for it on the calling thread; nothing on any failure. Reads local files too.
    static std::optional<Bytes> ReadNow(const std::string& address, float timeout);

    WebResult GetResult() const;
    bool IsDone() const { return GetResult() != WebResult::InProgress; }
    bool HasSucceeded() const { return GetResult() == WebResult::Success; }

    /// Why it failed; empty unless it has.
    std::string_view GetError() const;
    std::uint64_t GetDownloadedBytes() const;

    /// Empty unless the request has succeeded and has no handler.
    ByteView GetBody() const;
    /// The same without a copy; the request is left with an empty body.
    Bytes TakeBody();

private:
    std::shared_ptr<WebTransfer> mTransfer;
};

} // namespace vantor::engine
