/*
 * Measures the game-server link over a loopback connection, and sets up a moving crowd for the
 * area of interest. ConnectedScript joins a Lua state to a peer through the one NetManager of the
 * process, and MeasureSendAndEncode drives that script while a second thread reads what arrives.
 * Crowd needs no network: it moves objects and watchers in an AoiZone in a fixed, repeatable
 * pattern.
 */
#include "support/figures/NetworkFigures.h"

#include "base/Error.h"
#include "binding/Exports.h"
#include "network/NetManager.h"
#include "network/NetworkExports.h"
#include "support/Pace.h"
#include "support/figures/Allocations.h"

#include <cmath>
#include <random>
#include <thread>

namespace vantor::test {

ConnectedScript::ConnectedScript() {
    mState->Protected([](lua_State* lua) {
        binding::Exports exports(lua);
        ExportNetworkClasses(exports);
    });
    // The script waits for the connection before Accept is called. That works because the system
    // completes a connection to a listening socket by itself and leaves it queued for Accept.
    Run(fmt::format(R"(net = VantorClient.NetManager.GetInstance()
                       net:Start()
                       net:RegisterLuaHandler(function() up = true end, nil, nil, function() count = count + 1 end)
                       id = net:Connect("127.0.0.1", {})
                       repeat net:Update() until up)",
                    Peer.GetPort()));
    Peer.Accept();
}

// The manager is shared by the whole process and outlives this script, so it is stopped here
// rather than left running with a connection whose script is gone.
ConnectedScript::~ConnectedScript() {
    NetManager::Instance().Stop();
}

void ConnectedScript::Run(std::string_view script) {
    // The message is passed as an argument, not as the format, so that braces in a Lua error are
    // not read as placeholders.
    if (const binding::Outcome outcome = mState->DoString(script); !outcome)
        throw Error("{}", outcome.error);
}

// lua_tointeger gives 0 for a value that is not a number, and `count` stays 0 if the protected
// call fails before reading it.
std::int64_t ConnectedScript::GetCount() const {
    std::int64_t count = 0;
    mState->Protected([&](lua_State* lua) {
        lua_getglobal(lua, "count");
        count = lua_tointeger(lua, -1);
    });
    return count;
}

SendFigures MeasureSendAndEncode() {
    constexpr int kSends = 10'000;
    ConnectedScript script;
    // With the collector stopped, the Lua heap can only grow, so an equal size before and after
    // shows that the loop allocated nothing there. `warm` is nil during the first runs, which
    // skips the check while buffers and strings are still being made. Two warm-up calls of `send`
    // make the 20,000 messages awaited below.
    script.Run(fmt::format(R"(local body, bytes = ("x"):rep(64), VantorClient.ByteArray()
                  local function withoutGarbage(work)
                      return function()
                          local before = collectgarbage("count")
                          for i = 1, {} do work(i) end
                          assert(not warm or collectgarbage("count") == before, "the script heap grew")
                      end
                  end
                  send = withoutGarbage(function(i) net:SendLuaProtobuf(id, i, body) end)
                  encode = withoutGarbage(function(i)
                      bytes:Clear() bytes:WriteInt32(i) bytes:WriteDouble(i) bytes:WriteUTF(body) bytes:GetData()
                  end)
                  collectgarbage("stop")
                  send() send() encode() warm = true)",
                           kSends));
    // Nobody reads while the script warms up, so the link holds back more than the measured sends can ever leave it
    // holding, however far the reader lags behind them then or the system's buffers are small. The measuring starts
    // once all of that is taken.
    std::atomic<int> taken = 0;
    // Declared after `script` and `taken`, so it is joined before either of them is destroyed.
    const std::jthread server([&] {
        while (script.Peer.Read())
            ++taken;
    });
    for (const auto giveUp = GiveUpTime(60); taken < 2 * kSends;) {
        if (std::chrono::steady_clock::now() > giveUp)
            throw Error("the peer took {} of the {} messages sent", taken.load(), 2 * kSends);
        std::this_thread::yield();
    }
    // Less what running any chunk costs.
    const auto allocationsOf = [&](std::string_view call) {
        // The compiling and running of a chunk allocates too, so the cost of an empty chunk is
        // taken off and the loop's own remains.
        return AllocationsOf([&] { script.Run(call); }) - AllocationsOf([&] { script.Run(""); });
    };
    const SendFigures figures{.sends = allocationsOf("send()"), .encodes = allocationsOf("encode()")};
    // Ends the connection, so that the peer's Read fails and the server thread leaves its loop.
    // Without this, joining the thread on return would wait forever.
    NetManager::Instance().Stop();
    return figures;
}

// The side is 10 times the root of the number of objects: 400 objects get a side of 200, and
// 40,000 / 400 is 100 square units each. The fixed seed gives the same crowd on every run. Steps
// are -5 to 5 and places start at 5, so no coordinate goes below 0.
Crowd::Crowd(int objects) {
    std::mt19937 random(1);
    const auto side = static_cast<unsigned>(10 * std::sqrt(objects));
    const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
    for (int i = 0; i < objects + kWatchers; ++i) {
        const int x = 5 + below(side), y = 5 + below(side);
        const int key = i < kWatchers ? mZone.AddWatcher(x, y, 30, 30, 1) : mZone.AddObject(x, y, 1, i);
        (i < kWatchers ? mWatchers : mObjects).push_back({key, x, y, below(11) - 5, below(11) - 5});
    }
    // A first round in advance, so that a caller's first Move does not include the searches for
    // everything that has just been added.
    Move();
}

// Needs at least one object, since the index is taken modulo their number. Every 100th move, from
// move 0 on, also steps one watcher in turn and searches: move 2,100 is frame 21 and steps watcher
// 1. That makes 400 searches, and 20 steps for each watcher, an even number that brings it back to
// where it was.
void Crowd::Move() {
    for (int move = 0; move < kMoves; ++move) {
        Walker& object = mObjects[move % mObjects.size()];
        object.Step();
        mZone.UpdateObject(object.key, object.x, object.y);
        if (move % kMovesPerFrame == 0) {
            Walker& watcher = mWatchers[move / kMovesPerFrame % kWatchers];
            watcher.Step();
            mZone.UpdateWatcher(watcher.key, watcher.x, watcher.y);
            mZone.SearchDirty(mSearched);
        }
    }
}

} // namespace vantor::test
