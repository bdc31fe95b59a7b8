#include "network/link/TCPClient.h"

#include "base/Log.h"
#include "network/link/PackReader.h"

namespace vantor {

void TCPClient::Connect(std::string host, std::uint16_t port) try {
    Close();
    mServerHost = std::move(host);
    mServerPort = port;
    // Resolved here, since a look-up cannot be cancelled: on the thread it would hold up Close.
    mConnectThread = std::jthread([this, addresses = SocketAddress::Resolve(mServerHost, port)](
                                      const std::stop_token& cancel) { OnConnect(addresses, cancel); });
} catch (const std::exception& failure) {
    OnError(failure, TCPEvent::NET_CONNECT_FAIL);
}

void TCPClient::OnConnect(const std::vector<SocketAddress>& addresses, const std::stop_token& cancel) try {
    Socket socket = Socket::Connect(addresses, cancel);
    {
        const std::lock_guard lock(mSendLock);
        mSocket = std::move(socket);
        mConnected = true;
    }
    mRecvQueue.push({TCPEvent::NET_CONNECT_SUCCEED});
    mReceiveThread = std::jthread([this](const std::stop_token& stop) { Receive(stop); });
} catch (const std::exception& failure) {
    mConnected = false;
    if (!cancel.stop_requested())
        OnError(failure, TCPEvent::NET_CONNECT_FAIL);
}

void TCPClient::Receive(const std::stop_token& stop) try {
    PackReader reader;
    while (!stop.stop_requested()) {
        if (!reader.Fill(mSocket))
            throw Error("The server closed the connection");
        while (const std::optional<TCPPack> pack = reader.Next())
            mRecvQueue.push({TCPEvent::NET_RECE_SUCCEED, pack->msgNo, Bytes(pack->body.begin(), pack->body.end())});
    }
} catch (const std::exception& failure) {
    if (stop.stop_requested())
        return;
    if (dynamic_cast<const SocketError*>(&failure))
        mConnected = false;
    Log::Info("监听收包错误ERROR：{}", failure.what());
    mRecvQueue.push({TCPEvent::NET_REVC_FAIL});
}

void TCPClient::Send(const TCPPack& pack) {
    const std::lock_guard lock(mSendLock);
    if (!mConnected)
        return;
    try {
        mSocket.Send(pack.WriteTo(mSendBytes));
    } catch (const SocketError& failure) {
        mConnected = false;
        OnError(failure, TCPEvent::NET_SEND_FAIL);
    } catch (const Error& refusal) {
        OnError(refusal, TCPEvent::NET_SEND_FAIL);
    }
}

void TCPClient::OnError(const std::exception& failure, TCPEvent code) {
    const std::string_view state = code == TCPEvent::NET_CONNECT_FAIL ? "NET_CONNECT_FAIL" : "NET_SEND_FAIL";
    Log::Warning("=============> Socket Exception : {} , {}", failure.what(), state);
    const auto* socketError = dynamic_cast<const SocketError*>(&failure);
    const int number = socketError ? socketError->GetNumber() : 0;
    if (socketError)
        Log::Warning("TCP state = {} , code = {} , message = {}", state, number, failure.what());
    else
        Log::Warning("TCP state = {} , message = {}", state, failure.what());

    mRecvQueue.push({code});
    if (number == SocketError::kConnectionAborted || number == SocketError::kShutDown)
        mRecvQueue.push({code}); // Scripts are told twice of a link that is gone for good.
}

void TCPClient::Update(ConnectionListener* listener) {
    while (const std::optional<TCPRevcMessage> event = mRecvQueue.pop()) {
        if (!listener)
            continue;
        switch (event->ev) {
        case TCPEvent::NET_CONNECT_SUCCEED: listener->OnConnected(mId, mServerHost, mServerPort); break;
        case TCPEvent::NET_CONNECT_FAIL: listener->OnConnectFailed(mId); break;
        case TCPEvent::NET_RECE_SUCCEED: listener->OnReceived(mId, event->cmd, event->data); break;
        case TCPEvent::NET_SEND_FAIL:
        case TCPEvent::NET_REVC_FAIL: listener->OnLinkFailed(mId, event->ev); break;
        default: break;
        }
    }
}

void TCPClient::Close() {
    // The connect thread goes first: until it is joined, it may still set the socket and start the other thread.
    mConnectThread = {};
    mConnected = false;
    mReceiveThread.request_stop();
    mSocket.Shutdown(); // Wakes the receive thread, and a sender stuck on a full socket with the lock in hand.
    mReceiveThread = {};

    const std::lock_guard lock(mSendLock);
    mSocket = {};
    mRecvQueue.clear();
}

} // namespace vantor
