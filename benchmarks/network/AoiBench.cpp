#include "network/aoi/AoiZone.h"
#include "support/Measure.h"

#include <random>

namespace vantor::bench {
namespace {

/// Objects at one per 100 square units, and 20 watchers, all stepping out and back again.
class Crowd {
public:
    explicit Crowd(int objects) {
        std::mt19937 random(1);
        const auto side = static_cast<unsigned>(10 * std::sqrt(objects));
        const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
        for (int i = 0; i < objects + kWatchers; ++i) {
            const int x = 5 + below(side), y = 5 + below(side);
            const int key = i < kWatchers ? mZone.AddWatcher(x, y, 30, 30, 1) : mZone.AddObject(x, y, 1, i);
            (i < kWatchers ? mWatchers : mObjects).push_back({key, x, y, below(11) - 5, below(11) - 5});
        }
        Move();
    }

    /// The same number of moves whatever the size, with the searches that they cause.
    void Move() {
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

} // namespace

VANTOR_BENCHMARK(AreaOfInterest) {
    Crowd small(1'000), large(10'000);
    ReportAtMost("a move among 10,000 objects / among 1,000", TimeRatio([&] { large.Move(); }, [&] { small.Move(); }),
                 4);
    ReportAtMost("allocations in 40,000 moves", AllocationsOf([&] { large.Move(); }), 0);
}

} // namespace vantor::bench
