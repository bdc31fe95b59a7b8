#include "network/link/TCPClient.h"

#include "base/Log.h"
#include "base/ScopeExit.h"
#include "network/link/PackReader.h"

namespace vantor {

void TCPClient::Connect(std::string host, std::uint16_t port) try {
    Close();
    mServerHost = std::move(host);
    mServerPort = port;
    mConnectThread = std::jthread([this, lookUp = NameLookUp(mResolve, mServerHost, port)](
                                      const std::stop_token& cancel) mutable { OnConnect(lookUp, cancel); });
} catch (const std::exception& failure) {
    OnError(failure, TCPEvent::NET_CONNECT_FAIL);
}

void TCPClient::OnConnect(NameLookUp& lookUp, const std::stop_token& cancel) try {
    const std::optional<std::vector<SocketAddress>> addresses = lookUp.Await(cancel);
    if (!addresses)
        return; // Given up by Close, which does not wait for the look-up: its answer is dropped.
    Socket socket = Socket::Connect(*addresses, cancel);
    {
        const std::lock_guard lock(mSendLock);
        mSocket = std::move(socket);
        mConnected = true;
    }
    mRecvQueue.push({TCPEvent::NET_CONNECT_SUCCEED});
    mReceiveThread = std::jthread([this](const std::stop_token& stop) { Receive(stop); });
    mWriteThread = std::jthread([this](const std::stop_token& stop) { WriteUnsent(stop); });
} catch (const std::exception& failure) {
    mConnected = false;
    if (!cancel.stop_requested())
        OnError(failure, TCPEvent::NET_CONNECT_FAIL);
}

void TCPClient::Receive(const std::stop_token& stop) try {
    PackReader reader;
    while (!stop.stop_requested()) {
        if (!reader.Fill(mSocket))
            throw Error("{}",
                        mConnected ? "The server closed the connection" : "The connection ended after a failed send");
        while (const std::optional<TCPPack> pack = reader.Next()) {
            if (!ReserveUnread(pack->body.size() + kQueuedMessageCost, stop))
                return;
            mRecvQueue.push({TCPEvent::NET_RECE_SUCCEED, pack->msgNo, Bytes(pack->body.begin(), pack->body.end())});
        }
    }
} catch (const std::exception& failure) {
    if (stop.stop_requested())
        return;
    // Whatever ended receiving, a socket error, the stream's end or a frame that cannot be cut, nothing reads the
    // socket any more: the link is down.
    OnReceiveEnded();
    mRecvQueue.push({TCPEvent::NET_REVC_FAIL}); // Before the log line, as in OnError.
    Log::Info("监听收包错误ERROR：{}", failure.what());
}

void TCPClient::OnReceiveEnded() {
    const std::lock_guard lock(mSendLock);
    mConnected = false;
    // The link is reported lost once, by this thread: bytes still waiting would only fail again as a send.
    mUnsent = {};
    mUnsentBegin = 0;
    mSocket.Shutdown();
}

bool TCPClient::ReserveUnread(std::size_t cost, const std::stop_token& stop) {
    if (mUnreadBytes >= mLimits.unreadBytes) {
        // While this thread waits, the socket's buffer fills and the stream's flow control holds the server back.
        std::unique_lock lock(mUnreadLock);
        if (!mUnreadTaken.wait(lock, stop, [this] { return mUnreadBytes < mLimits.unreadBytes; }))
            return false;
    }
    mUnreadBytes += cost;
    return true;
}

void TCPClient::ReleaseUnread(std::size_t cost) {
    const std::size_t before = mUnreadBytes.fetch_sub(cost);
    if (before >= mLimits.unreadBytes && before - cost < mLimits.unreadBytes) {
        // Taking the lock orders this with a receiver that has just seen the limit reached and is about to wait.
        const std::lock_guard lock(mUnreadLock);
        mUnreadTaken.notify_one();
    }
}

void TCPClient::Send(const TCPPack& pack) {
    const std::lock_guard lock(mSendLock);
    if (!mConnected)
        return;
    try {
        ByteView frame = pack.WriteTo(mSendBytes);
        if (mUnsent.empty()) {
            frame = frame.subspan(mSocket.SendSome(frame));
            if (frame.empty())
                return;
            mUnsentProgress = std::chrono::steady_clock::now();
        }
        if (mUnsent.size() - mUnsentBegin + frame.size() > mLimits.unsentBytes)
            throw SocketError(SocketError::kNoBufferSpace,
                              fmt::format("More than {} bytes wait for the server to take them", mLimits.unsentBytes));
        if (mUnsentBegin >= mUnsent.size() / 2) {
            mUnsent.erase(mUnsent.begin(), mUnsent.begin() + static_cast<std::ptrdiff_t>(mUnsentBegin));
            mUnsentBegin = 0;
        }
        mUnsent.insert(mUnsent.end(), frame.begin(), frame.end());
        mUnsentAdded.notify_one();
    } catch (const SocketError& failure) {
        OnSendFailed(failure);
    } catch (const Error& refusal) {
        OnError(refusal, TCPEvent::NET_SEND_FAIL);
    }
}

void TCPClient::WriteUnsent(const std::stop_token& stop) {
    using std::chrono::steady_clock;
    std::unique_lock lock(mSendLock);
    while (mUnsentAdded.wait(lock, stop, [this] { return !mUnsent.empty(); }) && !stop.stop_requested()) {
        const steady_clock::duration left =
            std::max(mLimits.sendStall - (steady_clock::now() - mUnsentProgress), steady_clock::duration::zero());
        lock.unlock();
        std::optional<SocketError> waitFailed;
        try {
            // Close shuts the socket down, which ends this wait at once.
            mSocket.AwaitRoom(std::chrono::ceil<std::chrono::milliseconds>(left));
        } catch (const SocketError& failure) {
            waitFailed = failure;
        }
        lock.lock();
        if (mUnsent.empty() || stop.stop_requested())
            continue;
        try {
            if (waitFailed)
                throw *waitFailed;
            FlushUnsent();
        } catch (const SocketError& failure) {
            OnSendFailed(failure);
        }
    }
}

void TCPClient::FlushUnsent() {
    while (mUnsentBegin < mUnsent.size()) {
        const std::size_t sent = mSocket.SendSome(ByteView(mUnsent).subspan(mUnsentBegin));
        if (sent == 0)
            break;
        mUnsentBegin += sent;
        mUnsentProgress = std::chrono::steady_clock::now();
    }
    if (mUnsentBegin == mUnsent.size()) {
        mUnsent.clear();
        mUnsentBegin = 0;
    } else if (std::chrono::steady_clock::now() - mUnsentProgress >= mLimits.sendStall) {
        throw SocketError(SocketError::kTimedOut,
                          fmt::format("The server has taken nothing for {} ms", mLimits.sendStall.count()));
    }
}

void TCPClient::OnSendFailed(const SocketError& failure) {
    mConnected = false;
    mUnsent = {};
    mUnsentBegin = 0;
    OnError(failure, TCPEvent::NET_SEND_FAIL);
    // The link is given up: the receiving thread comes to its end too, and the server learns of it.
    mSocket.Shutdown();
}

void TCPClient::OnError(const std::exception& failure, TCPEvent code) {
    const auto* socketError = dynamic_cast<const SocketError*>(&failure);
    const int number = socketError ? socketError->GetNumber() : 0;
    // Queued first, so that a log line never tells of an event that Update could not find yet.
    mRecvQueue.push({code});
    if (number == SocketError::kConnectionAborted || number == SocketError::kShutDown)
        mRecvQueue.push({code}); // Scripts are told twice of a link that is gone for good.

    const std::string_view state = code == TCPEvent::NET_CONNECT_FAIL ? "NET_CONNECT_FAIL" : "NET_SEND_FAIL";
    Log::Warning("=============> Socket Exception : {} , {}", failure.what(), state);
    if (socketError)
        Log::Warning("TCP state = {} , code = {} , message = {}", state, number, failure.what());
    else
        Log::Warning("TCP state = {} , message = {}", state, failure.what());
}

void TCPClient::Update(ConnectionListener* listener) {
    // A listener that updates again would go one level deeper for every message of the batch.
    if (mUpdating)
        return;
    mUpdating = true;
    const ScopeExit updated([this] { mUpdating = false; });

    // Taken as one batch, also for speed: the receiving thread refills the queue as fast as a server sends.
    if (mDelivering.empty())
        mRecvQueue.swap(mDelivering);
    // A listener may close this connection, which empties the batch, or stop its delivery, which drops the rest.
    while (!mDelivering.empty()) {
        const TCPRevcMessage event = std::move(mDelivering.front());
        mDelivering.pop_front();
        if (event.ev == TCPEvent::NET_RECE_SUCCEED)
            ReleaseUnread(event.data.size() + kQueuedMessageCost);
        if (!listener || mSilenced)
            continue;
        switch (event.ev) {
        case TCPEvent::NET_CONNECT_SUCCEED: listener->OnConnected(mId, mServerHost, mServerPort); break;
        case TCPEvent::NET_CONNECT_FAIL: listener->OnConnectFailed(mId); break;
        case TCPEvent::NET_RECE_SUCCEED: listener->OnReceived(mId, event.cmd, event.data); break;
        case TCPEvent::NET_SEND_FAIL:
        case TCPEvent::NET_REVC_FAIL: listener->OnLinkFailed(mId, event.ev); break;
        default: break;
        }
    }
}

void TCPClient::Close() {
    // The connect thread goes first: until it is joined, it may still set the socket and start the others.
    mConnectThread = {};
    {
        const std::lock_guard lock(mSendLock);
        try {
            if (mConnected && !mUnsent.empty())
                mSocket.SendSome(ByteView(mUnsent).subspan(mUnsentBegin));
        } catch (const SocketError&) { // Closing anyway, and a failure here reaches nobody.
        }
        mConnected = false;
        // Dropped at once: the writing thread, not stopped yet, would send again what the system has just taken.
        mUnsent = {};
        mUnsentBegin = 0;
    }
    mReceiveThread.request_stop();
    mWriteThread.request_stop();
    mSocket.Shutdown(); // Ends their waits on the socket, as asking them to stop ends their other waits.
    mReceiveThread = {};
    mWriteThread = {};

    const std::lock_guard lock(mSendLock);
    mSocket = {};
    mRecvQueue.clear();
    mDelivering.clear();
    mUnreadBytes = 0;
    mSilenced = false;
}

} // namespace vantor
