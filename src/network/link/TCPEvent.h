#pragma once

#include "base/Bytes.h"

namespace vantor {

/// What can happen on a connection. Scripts are given the last two numbers; 3, 5 and 6 reach no handler.
enum class TCPEvent : std::int32_t {
    NET_CONNECT_SUCCEED = 1,
    NET_CONNECT_FAIL = 2,
    NET_SEND_SUCCEED = 3,
    NET_RECE_SUCCEED = 4,
    NET_EXCEPTION = 5,
    NET_DISCONNECT = 6,
    NET_SEND_FAIL = 7,
    NET_REVC_FAIL = 8,
};

/// An event on its way to the main thread.
struct TCPRevcMessage {
    TCPEvent ev;
    /// The number and the body of a received message.
    int cmd = 0;
    Bytes data;
};

} // namespace vantor
