#pragma once

#include "engine/tween/Ease.h"
#include "engine/world/Ref.h"

#include <functional>
#include <memory>

namespace vantor::engine {

class Tween;
using TweenHandle = std::shared_ptr<Tween>;

/// Something that plays over a stretch of the frame clock: a changing value, or a sequence of other tweens.
///
/// Tweens.h starts them. The runner, or the sequence it was appended to, keeps a tween until it ends, so the handle
/// may be dropped at once. Every operation is harmless on a tween that has ended. Main thread only.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // The settings return the tween, so that they can be chained.
    TweenHandle SetEase(Ease ease);
    /// How often it plays, each time from the beginning. 0 counts as 1; a negative count never ends.
    TweenHandle SetLoops(int loops);
    /// A wait before the first loop.
    TweenHandle SetDelay(float seconds);
    /// Called after the last loop; not for a tween that was killed, failed or lost its target.
    TweenHandle OnComplete(std::function<void()> callback);

    /// Ends it where it stands.
    void Kill() { mEnded = true; }
    bool IsActive() const { return !mEnded; }

protected:
    /// The tween ends once `target`, if there is one, is destroyed.
    explicit Tween(const Object* target);

    Ease GetEase() const { return mEase; }

    /// Ends it and drops its callbacks, which may well hold the tween itself. None of them may be running.
    virtual void Release();

private:
    friend class TweenRunner;
    friend class TweenSequence;

    virtual double GetLoopLength() const = 0;
    /// Shows the moment `time` of the current loop, which never decreases within a loop.
    virtual void Show(double time) = 0;
    /// The current loop is over, and another follows.
    virtual void OnLoopEnd() {}
    /// Makes it ready to play again. Start values are kept.
    virtual void Rewind();

    /// With the delay and all loops; infinite for an endless tween.
    double GetLength() const;
    /// Plays up to `time` since its start, and returns whether there is more to play.
    bool PlayTo(double time);

    Handle mTarget;
    std::function<void()> mOnComplete;
    Ease mEase = Ease::Default;
    int mLoops = 1;
    double mDelay = 0;
    double mCurrentLoop = 0;
    bool mEnded = false;
    bool mInSequence = false;
};

} // namespace vantor::engine
