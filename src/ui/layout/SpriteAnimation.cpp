/*
 * Sums the game's frame times and moves on one picture when a frame length is full, wrapping at
 * the end of the current animation. CountFrames checks the index for both the playback and
 * GetAnimTime.
 */
#include "ui/layout/SpriteAnimation.h"

#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Time.h"

#include <utility>

namespace vantor {
namespace {

/// Allows for the rounding of summed frame lengths.
constexpr float kTimerSlack = 1e-6f;

} // namespace

void SpriteList::ListFields(engine::FieldVisitor& fields) {
    fields("list", list);
}

float SpriteAnimation::GetAnimTime(int index) const {
    return static_cast<float>(mFramePerSecond) * static_cast<float>(CountFrames(index));
}

void SpriteAnimation::Play(int index) {
    if (index >= 0 && std::cmp_less(index, animations.size())) {
        mCurrentIndex = index;
        mCurrentFrame = 0;
    }
}

void SpriteAnimation::SetStop(bool stop) {
    mIsStop = stop;
    // A stopped player asks for no updates, so its timer stands still as well.
    SetPhaseWanted(engine::Phase::Update, !stop);
}

void SpriteAnimation::ListFields(engine::FieldVisitor& fields) {
    fields("animations", animations);
    fields("framePerSecond", mFramePerSecond);
    fields("currentIndex", mCurrentIndex);
    fields("isStop", mIsStop);
}

void SpriteAnimation::OnStart() {
    mImage = GetComponent<engine::Image>();
}

void SpriteAnimation::OnUpdate() {
    const std::size_t count = CountFrames(mCurrentIndex);
    // A count of 0 also covers an index out of range, so the lookups and the modulo below need
    // this check.
    if (!mImage || count == 0 || mFramePerSecond <= 0)
        return;
    const float frameLength = 1 / static_cast<float>(mFramePerSecond);
    mTimer += engine::Time::GetDeltaTime();
    if (mTimer + kTimerSlack < frameLength)
        return;
    // Keeps the remainder, so the rate holds on average: 0.05 seconds at 30 frames leave about
    // 0.017.
    mTimer -= frameLength;
    mCurrentFrame = (mCurrentFrame + 1) % count;
    mImage->SetSprite(animations[mCurrentIndex].list[mCurrentFrame].Get());
}

std::size_t SpriteAnimation::CountFrames(int index) const {
    // The test for 0 must stay, as cmp_less counts -1 as less than any size.
    return index >= 0 && std::cmp_less(index, animations.size()) ? animations[index].list.size() : 0;
}

} // namespace vantor
