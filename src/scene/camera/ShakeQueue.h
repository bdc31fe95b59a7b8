#pragma once

#include "base/Math.h"

#include <optional>
#include <vector>

namespace vantor {

/// Camera shakes that play one after another. Each is a triangle wave that fades with every cycle.
class ShakeQueue {
public:
    /// Empties the queue; delays count from now.
    void Reset();
    /// `weights` are along the camera's right, up and forward. One of no cycles or no length is left out.
    void Add(const Vec3& weights, int cycles, float cycleSeconds, float delay);
    /// Moves on to the next shake; with none left, the shaking stops.
    void StartNext();

    /// This frame's displacement in the camera's own space. Starts the next shake when one is over.
    Vec3 Advance();

private:
    struct ShakeInfo {
        Vec3 weights;
        int shakeCycleNum;
        float shakeCycleTime;
        double shakeStartTime;
    };

    std::vector<ShakeInfo> mInfos;
    std::optional<ShakeInfo> mCurrInfo;
    std::size_t mShakeIndex = 0;
    double mShakeStandardTime = 0;
};

} // namespace vantor
