#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vantor::test {

/// A real HTTP server on a loopback port, with fixed answers:
///
///     /say/TEXT   TEXT
///     /echo       to a POST, the body if it is URL-encoded, and else "name(file name)=content;" for each part
///     /moved      a redirection to /say/there
///     /to-file    a redirection to a local file
///     /stall      10 of 20 announced bytes, and then nothing
///     /cut        the same, and then the connection closes
///
/// Anything else is "not found".
class CannedHttpServer {
public:
    CannedHttpServer();
    ~CannedHttpServer();

    /// Answers /file with the content, or the range asked for. Call it before any request.
    void SetFile(std::string content);

    std::string GetUrl(std::string_view path) const;
    /// Whether a request for the path has come, whatever the answer.
    bool WasAsked(std::string_view path) const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace vantor::test
