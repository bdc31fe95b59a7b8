#pragma once

#include "base/Error.h"

namespace vantor {

/// A failure that the system reported for a socket or a name. It is numbered as Windows Sockets would, so that logs
/// from every platform read alike.
class SocketError : public Error {
public:
    static constexpr int kConnectionAborted = 10053;
    static constexpr int kNoBufferSpace = 10055;
    static constexpr int kShutDown = 10058;
    static constexpr int kTimedOut = 10060;
    static constexpr int kHostNotFound = 11001;

    SocketError(int number, std::string_view text) : Error("{}", text), mNumber(number) {}
    static SocketError FromErrno(int error);

    int GetNumber() const { return mNumber; }

private:
    int mNumber;
};

} // namespace vantor
