#include "engine/input/GestureRecognizer.h"

#include "engine/input/Input.h"
#include "engine/world/Time.h"

namespace vantor::engine {
namespace {

/// Pixels that a finger may slip and still tap.
constexpr float kTapSlack = 10;
constexpr double kLongestTap = 1;

} // namespace

void GestureRecognizer::OnUpdate() {
    const std::span<const Pointer> pointers = Input::GetPointers();
    if (pointers.empty()) {
        mGesture = Gesture::None;
        return;
    }

    const Pointer first = pointers[0];
    if (pointers.size() > 1) {
        // It stays a pinch until every finger is up, so that the last one does not swipe.
        mGesture = Gesture::Pinch;
        const Vec2 span = pointers[1].position - first.position;
        const float growth = glm::length(span) - glm::length(span - pointers[1].delta + first.delta);
        if (growth != 0)
            Pinched.Raise(growth);
        return;
    }

    if (first.phase == PointerPhase::Began) {
        mGesture = Gesture::Undecided;
        mStart = first.position;
        mStartTime = Time::GetUnscaledTime();
    }
    if (mGesture == Gesture::Undecided && glm::distance(first.position, mStart) > kTapSlack)
        mGesture = Gesture::Swipe;

    if (mGesture == Gesture::Swipe && first.delta != Vec2())
        Swiped.Raise(first.delta);
    else if (mGesture == Gesture::Undecided && first.phase == PointerPhase::Ended &&
             Time::GetUnscaledTime() - mStartTime <= kLongestTap)
        Tapped.Raise(first.position);
}

} // namespace vantor::engine
