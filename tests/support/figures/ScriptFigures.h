#pragma once

#include "engine/world/Transform.h"
#include "support/TestClient.h"

#include <cstddef>
#include <functional>
#include <string_view>

/// What script calls and frames of a booted client cost in allocations, and the scenes that both the benchmarks and
/// the tests measure them in.
namespace vantor::test {

/// What `work` costs once it is warm: it runs once first, then once for each count.
struct Cost {
    /// C++ allocations on this thread.
    std::size_t allocations = 0;
    /// Bytes added to the Lua heap.
    double luaBytes = 0;
};
Cost CostOf(const std::function<void()>& work);

/// Loops of `calls` calls of the bound Transform:SetPosition, and of the same written by hand against the Lua C API.
/// Both are called from a local, so that what is timed is the function's own cost.
struct SetPositionLoops {
    std::function<void()> bound;
    std::function<void()> byHand;
};
SetPositionLoops MakeSetPositionLoops(int calls);

/// Makes the global `Subject`, a transform with a parent, over a ground that rays hit. A loop that starts with
/// kPlacementSetUp has it in `t`, and numbers in `x`, `y` and `z`.
void AddPlacementSubject();
inline constexpr std::string_view kPlacementSetUp = "local t, x, y, z = Subject, 1.5, 2.5, 3.5";
/// 10,000 rounds of placing, turning and scaling `Subject` and finding the ground's height under it.
std::function<void()> MakePlacementLoop();

/// Makes a main camera and the visibility managers `Few` and `Many`, of 100 and 10,000 boxes, and the global `Eye`,
/// the camera's transform.
void AddVisibilityManagers();
/// 72 frames' updates of `Many` while `Eye` turns round.
std::function<void()> MakeTurningVisibilityLoop();

/// Boots a client whose script has callbacks for every phase of a frame, each of which does nothing.
void BootIdleClient(TestClient& client);
/// Objects that each carry a component with no work to do; children of `parent` if there is one.
void AddIdleObjects(int count, engine::Transform* parent = nullptr);

} // namespace vantor::test
