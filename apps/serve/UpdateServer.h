#pragma once

#include "base/StringMap.h"

#include <memory>
#include <optional>

namespace vantor {

/// Stands in, during development and on loopback only, for the update service and the resource server. It answers
/// "audit" and "loss", with a refusal where the signature is wrong, and serves the files of a folder that vantor-pack
/// has put releases in. The version that it names is the one last packed.
///
/// It serves on threads of its own from construction to destruction.
class UpdateServer {
public:
    struct Request {
        /// Without the leading slash and the query.
        std::string path;
        StringMap form;
    };

    /// How to misbehave for one request.
    struct Fault {
        enum Kind {
            None,
            /// Answers "service unavailable".
            Refuse,
            /// Changes one byte.
            Damage,
            /// Closes the connection halfway.
            Cut,
            /// Sends half, and then nothing until the client gives up.
            Stall,
        };
        Kind kind = None;
        /// Sent in place of the right answer.
        std::optional<std::string> body;
    };

    struct Options {
        std::string folder;
        std::string signingSecret;
        /// 0 takes a free one.
        int port = 0;
        /// The pace of each answer; 0 is unlimited.
        double bytesPerSecond = 0;
        /// Hears every request, on the server's threads but one at a time.
        std::function<Fault(const Request&)> onRequest;
    };

    /// Throws Error if it cannot listen.
    explicit UpdateServer(Options options);
    ~UpdateServer();

    /// With its closing slash. It serves as "ServerUrl", "ResUrl" and "VersionUrl" alike.
    const std::string& GetUrl() const;

private:
    class Service;
    std::unique_ptr<Service> mService;
};

} // namespace vantor
