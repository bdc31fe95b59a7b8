#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace vantor::engine {

/// Plays the running tweens once a frame, in the order they were started, and keeps each until it ends.
class TweenRunner {
public:
    static TweenRunner& Get();

    /// The tween's time counts from now.
    void Add(TweenHandle tween);
    void Update();
    /// Ends every tween. Not from inside one.
    void Clear();

private:
    struct Playing {
        TweenHandle tween;
        double startTime;
    };

    std::vector<Playing> mPlaying;
};

} // namespace vantor::engine
