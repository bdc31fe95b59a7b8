/*
 * Checks an area-of-interest zone, first against a brute-force model under random adds, moves and
 * removals, then in small cases for order, signs, extreme coordinates and duplicate ids. Changes
 * mark watchers as dirty, and a search returns the marked keys and refreshes their views, so a
 * view is only as fresh as the last search that included its watcher. The random test makes every
 * change in both zone and model, then compares marks and views.
 */
#include "network/aoi/AoiZone.h"

#include "base/Error.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <random>
#include <set>

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AoiZoneTest : public testing::Test {
protected:
    std::vector<int> Search() {
        std::vector<int> keys;
        zone.SearchDirty(keys);
        return keys;
    }
    const std::vector<int>& ViewOf(int key) const { return zone.GetEntity(key)->ViewEntity.GetIds(); }

    AoiZone zone;
};

/// The zone's rules, worked out by looking at everything.
struct Model {
    struct Thing {
        int x, y, mask, id, w, h;
        std::set<int> view;
    };

    // Keeps keys in the order of their first mark, without duplicates, because the test compares
    // this list with the zone's result element by element.
    void Mark(int key) {
        if (std::find(dirty.begin(), dirty.end(), key) == dirty.end())
            dirty.push_back(key);
    }

    void OnObjectMoved(const Thing& object) {
        for (const auto& [key, watcher] : watchers) {
            const bool inside =
                std::abs(object.x - watcher.x) < watcher.w && std::abs(object.y - watcher.y) < watcher.h;
            // The bounds here are strict while Search includes the edge. With w = 10, an object in
            // view at dx = 10 counts as outside, so each of its moves marks the watcher again.
            if ((object.mask & watcher.mask) && inside != watcher.view.contains(object.id))
                Mark(key);
        }
    }

    void Search(Thing& watcher) const {
        watcher.view.clear();
        const int reach = std::max(watcher.w, watcher.h);
        for (const auto& [key, object] : objects) {
            const int dx = std::abs(object.x - watcher.x), dy = std::abs(object.y - watcher.y);
            // The view is the box cut by a circle of the longer half-side. For w = 10 and h = 20,
            // offset (5, 19) gives 386 <= 400 and is in; (10, 18) gives 424 and is out, though
            // inside the box.
            if ((object.mask & watcher.mask) && dx <= watcher.w && dy <= watcher.h &&
                dx * dx + dy * dy <= reach * reach)
                watcher.view.insert(object.id);
        }
    }

    std::map<int, Thing> objects, watchers;
    std::vector<int> dirty;
};

TEST_F(AoiZoneTest, ViewsAndMarksEqualABruteForceModel) {
    std::mt19937 random(7);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    Model model;
    std::size_t seen = 0;
    for (int step = 0; step < 30'000; ++step) {
        const bool isWatcher = below(5) == 0;
        auto& things = isWatcher ? model.watchers : model.objects;
        if (things.size() < (isWatcher ? 12u : 400u)) {
            // The step serves as the id, so no id is ever used twice.
            const Model::Thing thing{below(120), below(120), 1 + below(7), step, below(40), below(40)};
            const int key = isWatcher ? zone.AddWatcher(thing.x, thing.y, thing.w, thing.h, thing.mask)
                                      : zone.AddObject(thing.x, thing.y, thing.mask, thing.id);
            things[key] = thing;
            if (isWatcher)
                model.Mark(key);
        } else if (const auto chosen = std::next(things.begin(), below(things.size())); below(20) == 0) {
            // Removing an object marks no watcher, so its id may stay in a view until that watcher
            // is next searched.
            zone.Remove(chosen->first);
            std::erase(model.dirty, chosen->first);
            things.erase(chosen);
        } else {
            auto& [key, thing] = *chosen;
            const bool jumps = below(4) == 0;
            // Taking abs keeps coordinates from going negative: from 0, a step of -2 lands on 2.
            // The model measures plain distances, which the zone does not do across the sign.
            const int x = jumps ? below(120) : std::abs(thing.x + below(5) - 2);
            const int y = jumps ? below(120) : std::abs(thing.y + below(5) - 2);
            // This must compare before thing takes the new position; a watcher that stays put is
            // not marked.
            if (isWatcher && (x != thing.x || y != thing.y))
                model.Mark(key);
            thing.x = x;
            thing.y = y;
            if (isWatcher) {
                zone.UpdateWatcher(key, x, y);
            } else {
                zone.UpdateObject(key, x, y);
                model.OnObjectMoved(thing);
            }
        }

        // Searching in about one step of six lets several marks pile up, so their order is tested
        // too.
        if (below(6) != 0)
            continue;
        ASSERT_EQ(Search(), model.dirty) << "step " << step;
        for (const int key : std::exchange(model.dirty, {})) {
            Model::Thing& watcher = model.watchers.at(key);
            model.Search(watcher);
            std::vector<int> view = ViewOf(key);
            std::sort(view.begin(), view.end());
            ASSERT_THAT(view, testing::ElementsAreArray(watcher.view)) << "step " << step;
            seen += view.size();
        }
    }
    // Guards against a run that agrees only because the views were nearly empty.
    EXPECT_GT(seen, 100'000u);
}

TEST_F(AoiZoneTest, AViewIsInTheOrderOfDiscovery) {
    const int watcher = zone.AddWatcher(100, 100, 10, 20, 1);
    zone.AddObject(100, 85, 1, 6); // Beyond the half-width in the plane, so only the y pass takes these two.
    zone.AddObject(100, 115, 1, 5);
    zone.AddObject(97, 100, 1, 4);
    const int fromTheLeft = zone.AddObject(90, 100, 1, 1);
    const int fromTheRight = zone.AddObject(150, 100, 1, 3);
    zone.AddObject(105, 100, 1, 2);
    // Three objects tie at x = 105. The one coming up from 90 stops before id 2 and the one coming
    // down from 150 stops behind it, which gives 1, 2, 3.
    zone.UpdateObject(fromTheLeft, 105, 100);
    zone.UpdateObject(fromTheRight, 105, 100);
    Search();
    EXPECT_THAT(ViewOf(watcher), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(AoiZoneTest, MasksAreSignedAndAxisDistancesIgnoreTheSign) {
    const int watcher = zone.AddWatcher(0, 20, 50, 5, -1);
    // -1 & -1 is negative and does not match, while 1 & -1 is 1 and does. The second object is
    // found although its y is 40 away and the half-height is 5.
    zone.AddObject(1, 20, -1, 1);
    zone.AddObject(2, -20, 1, 2);
    Search();
    EXPECT_THAT(ViewOf(watcher), ElementsAre(2));
}

TEST_F(AoiZoneTest, CoordinatesMayReachTheLimits) {
    const int watcher = zone.AddWatcher(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1);
    // The distance is 4294967295, too large for an int; wrapped to 32 bits it would be -1 and look
    // close.
    const int object = zone.AddObject(INT_MAX, INT_MAX, 1, 7);
    Search();
    EXPECT_THAT(ViewOf(watcher), IsEmpty());
    zone.UpdateObject(object, INT_MIN, INT_MIN);
    Search();
    EXPECT_THAT(ViewOf(watcher), ElementsAre(7));
    zone.UpdateWatcher(watcher, INT_MAX, INT_MAX);
    Search();
    EXPECT_THAT(ViewOf(watcher), IsEmpty());
}

TEST_F(AoiZoneTest, IdsAndKeysStayUnique) {
    const int object = zone.AddObject(1, 1, 1, 0);
    zone.Remove(zone.AddWatcher(0, 0, 5, 5, 1));
    // Adding id 0 again returns the existing key and ignores the new position and mask, so X stays
    // 1.
    EXPECT_EQ(zone.AddObject(9, 9, 2, 0), object);
    EXPECT_EQ(zone.GetEntity(object)->X.Value, 1);

    // Setting the shared counter back makes the next key collide with the object's; the add must
    // throw and leave the old entity in place.
    AoiEntity::AOI_KEY = object - 1;
    EXPECT_THROW(zone.AddObject(2, 2, 1, 5), Error);
    EXPECT_EQ(zone.GetEntity(object)->Value, 0);
}

} // namespace
} // namespace vantor
