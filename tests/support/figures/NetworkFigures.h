#pragma once

#include "binding/LuaState.h"
#include "network/aoi/AoiZone.h"
#include "support/LoopbackPeer.h"

#include <memory>
#include <string_view>
#include <vector>

/// The game-server link and the area of interest, as the benchmarks time them and the tests count their
/// allocations.
namespace vantor::test {

/// A script state with the network classes, connected to a peer, that counts the messages it receives in `count`.
/// It has the manager in `net` and the connection's id in `id`.
class ConnectedScript {
public:
    ConnectedScript();
    ~ConnectedScript();
    ConnectedScript(const ConnectedScript&) = delete;
    ConnectedScript& operator=(const ConnectedScript&) = delete;

    /// Throws the chunk's error.
    void Run(std::string_view script);
    /// The messages that the handler has counted.
    std::int64_t GetCount() const;

    LoopbackPeer Peer;

private:
    std::shared_ptr<binding::LuaState> mState = binding::LuaState::Create();
};

/// Allocations in 10,000 messages that a warm script sends, and in 10,000 that it encodes in a byte array, with the
/// script heap checked to stay the same.
struct SendFigures {
    std::size_t sends = 0;
    std::size_t encodes = 0;
};
SendFigures MeasureSendAndEncode();

/// Objects at one per 100 square units, and 20 watchers, all stepping out and back again.
class Crowd {
public:
    explicit Crowd(int objects);

    /// 40,000 moves whatever the size, with the searches that they cause.
    void Move();

private:
    static constexpr int kWatchers = 20;
    static constexpr int kMoves = 40'000;
    static constexpr int kMovesPerFrame = 100;

    struct Walker {
        void Step() {
            x += dx;
            y += dy;
            dx = -dx;
            dy = -dy;
        }

        int key, x, y, dx, dy;
    };

    AoiZone mZone;
    std::vector<Walker> mObjects, mWatchers;
    std::vector<int> mSearched;
};

} // namespace vantor::test
