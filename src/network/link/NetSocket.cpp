/*
 * Keeps a table of connections by rising id and lets each deliver its events during Update.
 * Changes to the table and Broadcast's copy of it are made under mTableLock, while the other
 * methods read it without the lock and so belong on the thread that changes it. Disconnect queues
 * an id, and the next Update closes it.
 */
#include "network/link/NetSocket.h"

#include "base/ScopeExit.h"
#include "base/StringMap.h"

namespace vantor {

int NetSocket::Connect(std::string host, std::uint16_t port) {
    const int id = sIndex++;
    const auto client = std::make_shared<TCPClient>(id);
    {
        const std::lock_guard lock(mTableLock);
        mList[id] = {client, mListener};
    }
    client->Connect(std::move(host), port);
    return id;
}

void NetSocket::Disconnect(int id) {
    if (const Connection* connection = FindValue(mList, id))
        connection->client->Silence();
    mRemove.push_back(id);
}

void NetSocket::Send(int id, const TCPPack& pack) {
    if (const Connection* connection = FindValue(mList, id))
        connection->client->Send(pack);
}

void NetSocket::Broadcast(const TCPPack& pack) {
    std::vector<std::shared_ptr<TCPClient>> clients;
    {
        const std::lock_guard lock(mTableLock);
        for (const auto& entry : mList)
            clients.push_back(entry.second.client);
    }
    // Sends from a copy, so the lock is not held meanwhile and the clients stay alive.
    for (const auto& client : clients)
        client->Send(pack);
}

void NetSocket::Update() {
    if (mUpdating)
        return;
    mUpdating = true;
    const ScopeExit updated([this] { mUpdating = false; });

    for (const int id : mRemove)
        Remove(id);
    mRemove.clear();

    // A listener may change the table in any way, so the walk keeps only an id and its own copy of the entry.
    const int firstNew = sIndex;
    for (auto next = mList.begin(); next != mList.end() && next->first < firstNew;) {
        const auto [id, connection] = *next;
        connection.client->Update(connection.listener.get());
        // Looks up the next greater id afresh, which works even if this entry or the whole table
        // is gone.
        next = mList.upper_bound(id);
    }
}

void NetSocket::Clear() {
    while (!mList.empty())
        Remove(mList.begin()->first);
    mRemove.clear();
    mListener = nullptr;
}

void NetSocket::Remove(int id) {
    std::unique_lock lock(mTableLock);
    // An id that is not in the table yields an empty node, so removing twice does nothing. Close
    // runs after the unlock and does not hold up Broadcast.
    const auto removed = mList.extract(id);
    lock.unlock();
    if (removed)
        removed.mapped().client->Close();
}

} // namespace vantor
