/*
 * Keeps the enabled drivers in one list per stage, and RunAll calls them stage after stage with
 * the frame's time. OnEnable and OnDisable keep those lists, so a subclass that overrides either
 * must call it too, as otherwise it is not animated or stays listed.
 */
#include "engine/animation/AnimationDriver.h"

#include "base/Permanent.h"
#include "engine/world/Guarded.h"
#include "engine/world/Time.h"

namespace vantor::engine {
namespace {

using DriversByStage = std::array<LiveList<AnimationDriver>, 3>;

DriversByStage& GetDrivers() {
    static auto& drivers = MakePermanent<DriversByStage>();
    return drivers;
}

} // namespace

void AnimationDriver::RunAll() {
    for (LiveList<AnimationDriver>& stage : GetDrivers())
        stage.ForEach([](AnimationDriver& driver) { Guarded(driver, [&] { driver.Animate(Time::GetDeltaTime()); }); });
}

void AnimationDriver::OnEnable() {
    GetDrivers()[static_cast<std::size_t>(mStage)].Add(*this, mEntry);
}

void AnimationDriver::OnDisable() {
    GetDrivers()[static_cast<std::size_t>(mStage)].Remove(mEntry);
}

} // namespace vantor::engine
