/*
 * Holds a motion's curves and events, and turns a playing time, which may run past the end or
 * below 0, into a place in the clip and a list of events met. Loading ends in OnFieldsSet, which
 * checks the curves, sorts the events and fills in a missing length; Wrap and CollectEvents rely
 * on that length, and a looping clip without one is treated as not repeating.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/world/FieldVisitor.h"

#include <utility>

namespace vantor::engine {
namespace {

/// A step that covers more passes of a loop than this raises the events of its last ones only.
constexpr int kMostPassesPerStep = 4;

} // namespace

void AnimationClip::Curve::ListFields(FieldVisitor& fields) {
    AnimationCurve::ListFields(fields);
    fields("path", path);
    fields("component", component);
    fields("field", field);
}

float AnimationClip::Wrap(double time) const {
    // Rounding down makes negative times count back from the end: with a length of 2, -0.5 becomes
    // 1.5.
    if (mLoop && mLength > 0)
        time -= std::floor(time / mLength) * mLength;
    return static_cast<float>(Clamp<double>(time + (time > 0 ? kFrameSumTolerance : 0), 0, mLength));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    const auto isNotLater = [&](const AnimationEvent& other) { return other.time <= event.time; };
    // The new event goes before the first later one, so events of equal time keep the order of
    // adding. The search needs the list to be sorted already.
    mEvents.insert(std::partition_point(mEvents.begin(), mEvents.end(), isNotLater), std::move(event));
}

void AnimationClip::RemoveEvents(std::string_view function, std::string_view stringParameter) {
    std::erase_if(mEvents, [&](const AnimationEvent& event) {
        return event.stringParameter == stringParameter && event.function == function;
    });
}

void AnimationClip::CollectEvents(double from, double to, bool isFirstStep, std::vector<AnimationEvent>& met) const {
    if (mEvents.empty())
        return;
    const bool repeats = mLoop && mLength > 0;
    const int direction = to >= from ? 1 : -1;
    const auto passOf = [&](double time) { return repeats ? std::floor(time / mLength) : 0; };
    // Multiplying by the direction lets one test serve both ways of playing.
    const auto isReached = [&](double moment, double time) {
        return (moment - time) * direction <= kFrameSumTolerance;
    };

    // A pass's end is the next one's start, so the passes on both sides are looked at too.
    const int passes = TruncateToInt(std::min<double>(std::abs(passOf(to) - passOf(from)), kMostPassesPerStep - 1));
    // Passes are visited in the order they are played. With a length of 2, an event at 0.5 and a
    // step from 1.9 to 2.6, the passes -1 to 2 put it at -1.5, 0.5, 2.5 and 4.5, and only 2.5 lies
    // within the step.
    for (int back = passes + repeats; back >= -int{repeats}; --back) {
        const double pass = passOf(to) - back * direction;
        // Otherwise an event at the clip's end would be met at time 0, as the end of a pass that
        // was never played.
        if (isFirstStep && (pass - passOf(from)) * direction < 0)
            continue;
        for (std::size_t i = 0; i < mEvents.size(); ++i) {
            // Playing backwards meets the later events first.
            const AnimationEvent& event = mEvents[direction > 0 ? i : mEvents.size() - 1 - i];
            const double moment = pass * mLength + Clamp(event.time, 0.0f, mLength);
            const bool isAhead = !isReached(moment, from) || (isFirstStep && isReached(from, moment));
            if (isAhead && isReached(moment, to))
                met.push_back(event);
        }
    }
}

void AnimationClip::ListFields(FieldVisitor& fields) {
    fields("length", mLength);
    fields("loop", mLoop);
    fields("curves", mCurves);
    fields("events", mEvents);
}

void AnimationClip::OnFieldsSet() {
    float end = 0;
    for (const Curve& curve : mCurves) {
        // Must come before the line below, which takes the last key for the latest.
        curve.Validate();
        end = std::max(end, curve.keys.empty() ? 0 : curve.keys.back().time);
    }
    // The list is emptied and refilled through AddEvent, which sorts it.
    for (AnimationEvent& event : std::exchange(mEvents, {})) {
        end = std::max(end, event.time);
        AddEvent(std::move(event));
    }
    if (mLength <= 0)
        mLength = end;
}

} // namespace vantor::engine
