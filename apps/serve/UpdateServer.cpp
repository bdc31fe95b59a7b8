/*
 * Serves a release folder over HTTP and answers the signed forms "audit" and "loss". Every request
 * goes through Handle, which lets the onRequest hook choose a fault, picks a body and passes it to
 * Send. Send only sets up a provider, which the library calls later to read the body piece by
 * piece, and there the pace and the faults take effect. The destructor raises mStopping, which
 * these providers watch, so that answers under way do not delay the end.
 */
#include "serve/UpdateServer.h"

#include "base/Digest.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

namespace vantor {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kChunkSize = 256 << 10;
constexpr std::size_t kLargestForm = 64 << 10;

/// The library's default would let two servers share a port, each getting some of the requests.
void ReuseAddressOnly(socket_t socket) {
    // Still lets a restarted server take a port whose old connections are lingering.
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

class UpdateServer::Service {
public:
    explicit Service(Options options) : mOptions(std::move(options)) {
        const auto handle = std::bind_front(&Service::Handle, this);
        mServer.Get("/.*", handle).Post("/(audit|loss)", handle);
        mServer.set_keep_alive_max_count(1); // A connection that is kept open would hold up the server's end.
        mServer.set_payload_max_length(kLargestForm).set_socket_options(ReuseAddressOnly);

        int port = mOptions.port;
        // For port 0 the system's choice is stored in `port`, with a negative number for failure,
        // while the error cites the port that was asked for.
        if (port == 0 ? (port = mServer.bind_to_any_port(kLoopback)) < 0 : !mServer.bind_to_port(kLoopback, port))
            throw Error("cannot listen on {}:{}", kLoopback, mOptions.port);
        Url = fmt::format("http://{}:{}/", kLoopback, port);
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        // stop() does nothing to a server that is not running yet, so an early destructor would
        // wait for a thread that never ends.
        while (!mServer.is_running())
            std::this_thread::yield();
    }

    ~Service() {
        // Set before the join, which waits for answers under way: a stalled one would otherwise
        // last as long as its client stays.
        mStopping = true;
        mServer.stop();
        mThread.join();
    }

    std::string Url;

private:
    void Handle(const httplib::Request& http, httplib::Response& response) {
        const Request request{http.path.substr(1), {http.params.begin(), http.params.end()}};
        const Fault fault = Hear(request);
        const std::string file = mOptions.folder + "/" + request.path;
        // The order decides: a refusal beats everything, and a body from the hook replaces the
        // real answer, even for a file that does not exist. A path that IsContainedPath turns down
        // gets 404, just as a missing file does.
        if (fault.kind == Fault::Refuse)
            response.status = 503;
        else if (fault.body || http.method == "POST")
            Send(std::make_shared<std::istringstream>(fault.body ? *fault.body : Answer(request)), fault.kind,
                 response);
        else if (IsContainedPath(request.path) && FileExists(file))
            Send(std::make_shared<std::ifstream>(file, std::ios::binary), fault.kind, response);
        else
            response.status = 404;
    }

    Fault Hear(const Request& request) {
        // The library handles requests on several threads; the lock lets the hook hear them one at
        // a time.
        const std::lock_guard lock(mHearing);
        return mOptions.onRequest ? mOptions.onRequest(request) : Fault();
    }

    // Takes a copy because looking up a field that is absent adds it, with an empty value, to the
    // form.
    std::string Answer(Request request) const {
        const auto field = [&](const char* name) { return fmt::format("{}={}", name, request.form[name]); };
        const bool isAudit = request.path == "audit";
        // The fields are joined in alphabetical order with nothing between them, as in
        // "channelId=1subChannelId=2ver=3". The secret follows, and the digest is taken of the
        // whole.
        const std::string signedText =
            isAudit ? field("channelId") + field("subChannelId") + field("ver")
                    : field("channelId") + field("imei") + field("pos") + field("subChannelId") + field("time");
        if (request.form["requestSign"] != Md5Hex(AsBytes(signedText + mOptions.signingSecret)))
            return R"({"code": "4001", "message": "The request's signature is wrong."})";
        if (!isAudit)
            return R"({"code": "2000"})";
        // Read anew for each request, so a release packed meanwhile counts without a restart.
        const Bytes version = ReadFile(mOptions.folder + "/android/versionx").value_or(ToBytes("0"));
        return fmt::format(R"({{"code": "2000", "client_ver": {}, "res_uri": "{}", "state": "0"}})",
                           Json::Quote(Trim(AsText(version))), Url);
    }

    void Send(const std::shared_ptr<std::istream>& body, Fault::Kind fault, httplib::Response& response) const {
        // A file that could not be opened reports -1 and is treated as empty.
        const std::size_t size = std::max<std::streamoff>(body->seekg(0, std::ios::end).tellg(), 0);
        // The full size is still announced, so of 1000 bytes promised a cut or stalled answer
        // delivers 500.
        const std::size_t limit = fault == Fault::Cut || fault == Fault::Stall ? size / 2 : size;
        const auto start = std::chrono::steady_clock::now();
        // Captured by value, the shared body included, since this runs after Send has returned.
        const auto provide = [=, this](std::size_t sent, std::size_t wanted, httplib::DataSink& sink) {
            if (sent >= limit) {
                while (fault == Fault::Stall && !mStopping && sink.is_writable())
                    std::this_thread::sleep_for(10ms);
                // Giving up short of the announced length breaks the connection, which is how the
                // client notices the cut.
                return false;
            }
            // A paced answer goes out in tenths of a second, so that a slow one trickles as a slow network does.
            const std::size_t pacedChunk =
                mOptions.bytesPerSecond > 0 ? std::max<std::size_t>(mOptions.bytesPerSecond / 10, 1) : kChunkSize;
            std::string chunk(std::min({kChunkSize, pacedChunk, wanted, limit - sent}), '\0');
            body->seekg(sent).read(chunk.data(), std::ssize(chunk));
            // Changes one byte and keeps the length, so that only a look at the content can reveal
            // the damage.
            if (fault == Fault::Damage && sent == 0)
                chunk[chunk.size() / 2] ^= 0x55;
            // Timed from the start rather than from the last chunk, so delays do not add up: at
            // 5,000 bytes a second, the chunk that completes 10,000 bytes leaves 2 seconds after
            // the start.
            if (mOptions.bytesPerSecond > 0)
                std::this_thread::sleep_until(start + (sent + chunk.size()) / mOptions.bytesPerSecond * 1s);
            return *body && !mStopping && sink.write(chunk.data(), chunk.size());
        };
        if (size > 0)
            response.set_content_provider(size, "application/octet-stream", provide);
    }

    const Options mOptions;
    httplib::Server mServer;
    std::thread mThread;
    std::mutex mHearing;
    std::atomic<bool> mStopping = false;
};

UpdateServer::UpdateServer(Options options) : mService(std::make_unique<Service>(std::move(options))) {}

// Defined here because unique_ptr can delete a Service only where the class is complete.
UpdateServer::~UpdateServer() = default;

const std::string& UpdateServer::GetUrl() const {
    return mService->Url;
}

} // namespace vantor
