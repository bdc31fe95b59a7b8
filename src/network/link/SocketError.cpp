/*
 * An errno value becomes a Windows Sockets number for logs and comparisons, while the message
 * keeps the system's own text.
 */
#include "network/link/SocketError.h"

#include <cerrno>
#include <system_error>

namespace vantor {
namespace {

// ECONNREFUSED becomes 10061, and an unlisted value -1. TCPClient::OnError queues its event twice
// for kConnectionAborted and kShutDown, so mapping another error to either changes what scripts
// receive.
int ToSocketsNumber(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return 10013;
    case EINVAL: return 10022;
    case EMFILE:
    case ENFILE: return 10024;
    case EAFNOSUPPORT: return 10047;
    case EADDRINUSE: return 10048;
    case EADDRNOTAVAIL: return 10049;
    case ENETDOWN: return 10050;
    case ENETUNREACH: return 10051;
    case ENETRESET: return 10052;
    case ECONNABORTED: return SocketError::kConnectionAborted;
    case ECONNRESET: return 10054;
    case ENOBUFS:
    case ENOMEM: return SocketError::kNoBufferSpace;
    case ENOTCONN: return 10057;
    case EPIPE:
    case ESHUTDOWN: return SocketError::kShutDown;
    case ETIMEDOUT: return SocketError::kTimedOut;
    case ECONNREFUSED: return 10061;
    case EHOSTDOWN: return 10064;
    case EHOSTUNREACH: return 10065;
    default: return -1;
    }
}

} // namespace

SocketError SocketError::FromErrno(int error) {
    // The text comes from the errno value, so EACCES and EPERM stay distinguishable though both
    // are 10013.
    return {ToSocketsNumber(error), std::generic_category().message(error)};
}

} // namespace vantor
