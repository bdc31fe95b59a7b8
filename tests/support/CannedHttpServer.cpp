/*
 * Runs an HTTP server on a thread of its own, from the constructor to the destructor, with routes
 * that give fixed answers. A handler that runs ahead of the routes notes each path asked for, and
 * WasAsked reads those notes under the same mutex. The routes that break off a transfer wait on
 * flags in the shared State, which the destructor uses to let them go.
 */
#include "support/CannedHttpServer.h"

#include "support/ProjectPaths.h"

#include <fmt/core.h>
#include <httplib.h>

#include <mutex>
#include <set>

namespace vantor::test {
namespace {

using httplib::Request;
using httplib::Response;

void Echo(const Request& request, Response& response) {
    response.body = request.body;
    for (const auto& [name, part] : request.files)
        response.body += fmt::format("{}({})={};", name, part.filename, part.content);
}

/// Sends half of the body, and drops the connection once `release` is set.
void SendHalf(Response& response, const std::atomic<bool>& release) {
    // Announces 20 bytes and sends 10. Returning false makes httplib give up the transfer and
    // close the connection. The provider runs after the handler has returned, so `release` has to
    // outlive the request, as the flags in State do.
    response.set_content_provider(20, "text/plain", [&release](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("0123456789", 10);
        release.wait(false);
        return false;
    });
}

} // namespace

struct CannedHttpServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> stopping = false;
    // Guards `asked`, which the server's threads fill while a test reads it.
    mutable std::mutex mutex;
    std::set<std::string, std::less<>> asked;
    // Never changes, so that /cut can share SendHalf with /stall and not wait at all.
    const std::atomic<bool> atOnce = true;
};

CannedHttpServer::CannedHttpServer() : mState(std::make_unique<State>()) {
    httplib::Server& server = mState->server;
    server.Get("/say/(.*)", [](const Request& request, Response& response) { response.body = request.matches[1]; });
    server.Post("/echo", Echo);
    server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/say/there"); });
    server.Get("/to-file",
               [](const Request&, Response& response) { response.set_redirect("file://" + SourcePath("test")); });
    server.Get("/stall", [this](const Request&, Response& response) { SendHalf(response, mState->stopping); });
    server.Get("/cut", [this](const Request&, Response& response) { SendHalf(response, mState->atOnce); });
    // Comes before the routes, so paths that no route answers are noted too. Unhandled passes the
    // request on to them.
    server.set_pre_routing_handler([this](const Request& request, Response&) {
        const std::lock_guard lock(mState->mutex);
        mState->asked.insert(request.path);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // A connection that is kept open would hold up the server's end.
    server.set_keep_alive_max_count(1);

    // Binding before the thread starts makes the port known to GetUrl by the time the constructor
    // returns.
    mState->port = server.bind_to_any_port("127.0.0.1");
    mState->thread = std::thread([&server] { server.listen_after_bind(); });
    // Waits until the server runs, so that neither a first request nor an early stop() comes
    // before it listens.
    while (!server.is_running())
        std::this_thread::yield();
}

CannedHttpServer::~CannedHttpServer() {
    // A stalled answer holds a server thread until this flag is set, so it has to come before
    // stop() and join(), which would otherwise wait for that thread.
    mState->stopping = true;
    mState->stopping.notify_all();
    mState->server.stop();
    mState->thread.join();
}

void CannedHttpServer::SetFile(std::string content) {
    mState->server.Get("/file", [content = std::move(content)](const Request& request, Response& response) {
        // Only the status is chosen here. The whole content is handed over, and httplib cuts out
        // the range that was asked for.
        response.status = request.ranges.empty() ? 200 : 206;
        response.set_content(content, "application/octet-stream");
    });
}

bool CannedHttpServer::WasAsked(std::string_view path) const {
    const std::lock_guard lock(mState->mutex);
    return mState->asked.contains(path);
}

std::string CannedHttpServer::GetUrl(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", mState->port, path);
}

} // namespace vantor::test
