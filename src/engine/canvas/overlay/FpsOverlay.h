#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

#include <string>

namespace vantor::engine {

/// Shows the frame rate and the longest frame of the last half second in the screen's top right corner.
class FpsOverlay final : public Component {
public:
    /// The one that outlasts scene loads, made at first use.
    static FpsOverlay& GetOrAdd();

    /// Pixels from the corner.
    Vec2 Offset{10};

    /// Empty until the first half second has passed.
    const std::string& GetReadout() const { return mReadout; }

private:
    void OnOverlay() override;

    std::string mReadout;
    int mFrames = 0;
    float mSeconds = 0;
    float mLongestFrame = 0;
};

} // namespace vantor::engine
