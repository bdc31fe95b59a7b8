#pragma once

#include "network/link/TCPClient.h"

#include <map>
#include <memory>

namespace vantor {

/// The table of connections, by id. Broadcast may be called from any thread, the rest from the main thread.
class NetSocket {
public:
    /// For the connections made from now on; each keeps the one it began with. Without one, events are dropped.
    void SetListener(std::shared_ptr<ConnectionListener> listener) { mListener = std::move(listener); }

    /// Returns the new connection's id. Ids count up from 0 over the life of the process.
    int Connect(std::string host, std::uint16_t port);

    /// Nothing more of the connection reaches its listener, from inside the Update that is delivering it too; it is
    /// closed and forgotten at the start of the next Update, and sends go out until then. Reported to nobody.
    void Disconnect(int id);

    /// Does nothing for an unknown id.
    void Send(int id, const TCPPack& pack);
    void Broadcast(const TCPPack& pack);

    /// Applies the pending disconnects, then delivers the events of the connections that were there before it began.
    /// Called from inside a listener, it does nothing: the outer call goes on, so no event is lost.
    void Update();

    /// Closes and forgets every connection, and the listener.
    void Clear();

private:
    /// Only the client is ever shared with another thread; listeners hold script values, which must stay on this one.
    struct Connection {
        std::shared_ptr<TCPClient> client;
        std::shared_ptr<ConnectionListener> listener;
    };

    void Remove(int id);

    static inline int sIndex = 0;

    /// Held to change the table, and by other threads to read it; never while sending or delivering.
    std::mutex mTableLock;
    std::map<int, Connection> mList;
    std::vector<int> mRemove;
    std::shared_ptr<ConnectionListener> mListener;
    bool mUpdating = false;
};

} // namespace vantor
