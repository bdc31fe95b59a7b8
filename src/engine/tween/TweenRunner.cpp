/*
 * Holds the list of running tweens and gives each the time since it was added. A tween leaves the
 * list when PlayTo reports its end, or when a sequence has taken it over.
 */
#include "engine/tween/TweenRunner.h"

#include "base/Permanent.h"
#include "engine/world/Time.h"

#include <utility>

namespace vantor::engine {

TweenRunner& TweenRunner::Get() {
    static TweenRunner& runner = MakePermanent<TweenRunner>();
    return runner;
}

void TweenRunner::Add(TweenHandle tween) {
    mPlaying.push_back({std::move(tween), Time::GetTime()});
}

void TweenRunner::Update() {
    // By index, since callbacks start tweens; those wait for the next frame.
    for (std::size_t i = 0, end = mPlaying.size(); i < end; ++i) {
        // Refers to the tween itself, not its entry, which may move when a callback adds to the
        // list.
        Tween& tween = *mPlaying[i].tween;
        if (!tween.mInSequence && !tween.PlayTo(Time::GetTime() - mPlaying[i].startTime)) {
            tween.Release();
            mPlaying[i].tween = nullptr;
        }
    }
    std::erase_if(mPlaying, [](const Playing& playing) { return !playing.tween || playing.tween->mInSequence; });
}

void TweenRunner::Clear() {
    for (const Playing& playing : std::exchange(mPlaying, {}))
        playing.tween->Release();
}

} // namespace vantor::engine
