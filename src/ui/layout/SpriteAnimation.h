#pragma once

#include "engine/canvas/graphics/Image.h"

namespace vantor {

/// The frames of one animation.
struct SpriteList {
    std::vector<engine::Ref<engine::Sprite>> list;

    void ListFields(engine::FieldVisitor& fields);
};

/// Loops one of several frame animations on the image of its object, by at most one frame of it in each of the game's.
class SpriteAnimation : public engine::Component {
public:
    std::vector<SpriteList> animations;

    /// At zero or less the animation stands still.
    void SetFramePerSecond(int frames) { mFramePerSecond = frames; }
    /// The rate *times* the number of frames, which is what scripts count on; 0 for an animation that does not exist.
    float GetAnimTime(int index) const;
    /// Starts that animation over, if it exists. A stopped player stays stopped.
    void Play(int index);
    void SetStop(bool stop);

    void ListFields(engine::FieldVisitor& fields) override;
    void OnFieldsSet() override { SetStop(mIsStop); }

private:
    void OnStart() override;
    void OnUpdate() override;

    std::size_t CountFrames(int index) const;

    int mFramePerSecond = 30;
    int mCurrentIndex = 0;
    bool mIsStop = false;
    std::size_t mCurrentFrame = 0;
    float mTimer = 0;
    engine::Ref<engine::Image> mImage;
};

} // namespace vantor
