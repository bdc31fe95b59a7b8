#pragma once

#include "engine/canvas/graphics/Image.h"

namespace vantor {

/// For loading screens: when the screen changes size before the game is playing, as a phone's does when it turns, it
/// refits the root canvas and keeps the background picture covering it.
class LoadingUI : public engine::Component {
public:
    /// The least even scale at which the image's sprite covers the root canvas; 1 if either is missing.
    static float GetCoveringScale(const engine::Image& image);

    /// Null changes nothing.
    void SetBG(engine::Transform* background);

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Transform> mBg;
    Vec2 mScreenSize;
    /// The canvas takes its new size at the end of the frame, so the background waits for the next.
    bool mIsChange = false;
};

} // namespace vantor
