/*
 * Accepts clients on one thread and echoes each one's messages on a thread of its own, so that a
 * slow client does not hold up the rest. A requested stop shuts the sockets down, because a thread
 * blocked on one would not look at its stop token. When the accepting thread ends, its list of
 * visits is destroyed, which stops and joins every client's thread.
 */
#include "serve/GameServer.h"

#include "base/Log.h"
#include "network/link/PackReader.h"

#include <atomic>
#include <list>

namespace vantor {
namespace {

/// One client, served by one thread until either side leaves.
class Visit {
public:
    explicit Visit(Socket socket)
        : mSocket(std::move(socket)), mThread([this](const std::stop_token& stop) { Serve(stop); }) {}

    bool IsOver() const { return mOver; }

private:
    void Serve(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { mSocket.Shutdown(); });
        try {
            PackReader reader;
            Bytes frame(Constants::PACK_HEAD_LEN + TCPPack::kMaxBody);
            // One Fill may bring several messages or part of one, so the reader is emptied before
            // more is read.
            while (reader.Fill(mSocket))
                while (const std::optional<TCPPack> pack = reader.Next())
                    mSocket.Send(pack->WriteTo(frame));
        } catch (const Error& failure) {
            Log::Info("The game server dropped a client: {}", failure.what());
        }
        mSocket.Shutdown();
        mOver = true;
    }

    Socket mSocket;
    std::atomic<bool> mOver = false;
    // Declared last, so that it starts after the members it uses exist and is joined before they
    // are destroyed.
    std::jthread mThread;
};

} // namespace

GameServer::GameServer(std::uint16_t port)
    : mListener(Socket::Listen(SocketAddress::Resolve("127.0.0.1", port).front())),
      mAcceptThread([this](const std::stop_token& stop) { AcceptClients(stop); }) {}

void GameServer::AcceptClients(const std::stop_token& stop) const {
    const std::stop_callback wake(stop, [this] { mListener.Shutdown(); });
    std::list<Visit> visits;
    try {
        for (;;) {
            // Built in place, as the visit's thread keeps a pointer to it. Visits that are over
            // stay in the list until the next client arrives.
            visits.emplace_back(mListener.Accept());
            visits.remove_if([](const Visit& visit) { return visit.IsOver(); });
        }
    } catch (const std::exception& failure) {
        if (!stop.stop_requested())
            Log::Error("The game server has stopped: {}", failure.what());
    }
}

} // namespace vantor
