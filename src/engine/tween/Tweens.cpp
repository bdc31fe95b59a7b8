/*
 * Defines the ways to start a tween. ValueTween does the work for one value type: it reads a start
 * value, blends towards the end by the eased share of time and hands the result to a setter.
 * StartTween wraps it and adds it to the runner, and the Transform functions are getters and
 * setters built on that.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenRunner.h"
#include "engine/world/Transform.h"

#include <optional>

namespace vantor::engine {
namespace {

// Unlike Lerp these do not clamp, since some eases overshoot.
template <class T>
T Blend(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

int Blend(int from, int to, float share) {
    // Blends in double, so that large ints stay exact and their difference cannot overflow; from 0
    // to 10, a share of 0.26 gives 2.6 and then 3.
    return RoundToInt(Blend<double>(from, to, share));
}

Quat Blend(const Quat& from, const Quat& to, float share) {
    return glm::slerp(from, to, share);
}

template <class T>
class ValueTween final : public Tween {
public:
    // The clamp makes a negative length 0 and an infinite one finite.
    ValueTween(const Object* target, std::function<T()> get, std::function<void(const T&)> set, T end, float seconds)
        : Tween(target), mGet(std::move(get)), mSet(std::move(set)), mEnd(end),
          mSeconds(Clamp(seconds, 0.0f, std::numeric_limits<float>::max())) {}

private:
    double GetLoopLength() const override { return mSeconds; }

    void Show(double time) override {
        // The start is read once and kept through loops and rewinds, so every loop begins at the
        // same value.
        if (!mStart)
            mStart = mGet();
        // Sets the end itself rather than a blend, which would miss it by rounding, and spares a
        // length of 0 the division.
        if (time >= mSeconds)
            mSet(mEnd);
        else
            mSet(Blend(*mStart, mEnd, ApplyEase(GetEase(), static_cast<float>(time / mSeconds))));
    }

    void Release() override {
        Tween::Release();
        // The functions may hold the tween's own handle, a cycle that would keep it alive.
        mGet = nullptr;
        mSet = nullptr;
    }

    std::function<T()> mGet;
    std::function<void(const T&)> mSet;
    std::optional<T> mStart;
    T mEnd;
    float mSeconds;
};

} // namespace

template <class T>
TweenHandle StartTween(const Object* target, std::type_identity_t<std::function<T()>> get,
                       std::type_identity_t<std::function<void(const T&)>> set, T end, float seconds) {
    TweenHandle tween = std::make_shared<ValueTween<T>>(target, std::move(get), std::move(set), end, seconds);
    TweenRunner::Get().Add(tween);
    return tween;
}

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(const T&)>;
// The header only declares the template, so a type that is not listed here fails to link.
template TweenHandle StartTween(const Object*, Getter<float>, Setter<float>, float, float);
template TweenHandle StartTween(const Object*, Getter<int>, Setter<int>, int, float);
template TweenHandle StartTween(const Object*, Getter<Vec2>, Setter<Vec2>, Vec2, float);
template TweenHandle StartTween(const Object*, Getter<Vec3>, Setter<Vec3>, Vec3, float);
template TweenHandle StartTween(const Object*, Getter<Quat>, Setter<Quat>, Quat, float);
template TweenHandle StartTween(const Object*, Getter<Color>, Setter<Color>, Color, float);

std::shared_ptr<TweenSequence> StartSequence(const Object* target) {
    auto sequence = std::make_shared<TweenSequence>(target);
    TweenRunner::Get().Add(sequence);
    return sequence;
}

TweenHandle TweenLocalRotation(Transform& transform, const Vec3& degrees, float seconds, RotateMode mode) {
    const Ref<Transform> target = transform;
    // Blending the angles keeps whole turns: from 10 to 370 degrees goes once round, while as
    // rotations the two are the same and nothing moves.
    if (mode == RotateMode::Beyond360)
        return StartTween(
            &transform, [target] { return target->GetLocalEulerAngles(); },
            [target](const Vec3& angles) { target->SetLocalEulerAngles(angles); }, degrees, seconds);
    return StartTween(
        &transform, [target] { return target->GetLocalRotation(); },
        [target](const Quat& rotation) { target->SetLocalRotation(rotation); }, FromEuler(degrees), seconds);
}

TweenHandle TweenLookAt(Transform& transform, const Vec3& worldPoint, float seconds) {
    struct Turn {
        Quat from, to;
    };
    const Ref<Transform> target = transform;
    // The getter fills in both rotations when the tween first shows, and the setter reads them
    // from this shared block. The tweened value is just the share from 0 to 1.
    const auto turn = std::make_shared<Turn>();
    const auto begin = [=] {
        const Vec3 direction = Normalized(worldPoint - target->GetPosition());
        turn->from = target->GetRotation();
        // With no direction to the point, as when the transform stands on it, the rotation stays
        // as it is.
        turn->to = direction == Vec3() ? turn->from : LookRotation(direction);
        return 0.0f;
    };
    const auto show = [=](float share) { target->SetRotation(Blend(turn->from, turn->to, share)); };
    return StartTween(&transform, begin, show, 1.0f, seconds);
}

TweenHandle TweenLocalY(Transform& transform, float y, float seconds) {
    const Ref<Transform> target = transform;
    const auto set = [target](float height) {
        // x and z are read afresh at each update, so another tween may move them meanwhile.
        const Vec3& position = target->GetLocalPosition();
        target->SetLocalPosition({position.x, height, position.z});
    };
    return StartTween(
        &transform, [target] { return target->GetLocalPosition().y; }, set, y, seconds);
}

} // namespace vantor::engine
