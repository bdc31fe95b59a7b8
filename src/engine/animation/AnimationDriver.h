#pragma once

#include "engine/world/Component.h"

namespace vantor::engine {

/// A component that moves things in the animation step of a frame, between the routines and OnLateUpdate.
class AnimationDriver : public Component {
public:
    /// The animation step: calls every running driver.
    static void RunAll();

protected:
    /// In the order they run, so each has the last word over those before it.
    enum class Stage { Animators, Directors, Constraints };

    explicit AnimationDriver(Stage stage) : mStage(stage) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void Animate(float seconds) = 0;

    Stage mStage;
    LiveListEntry mEntry;
};

} // namespace vantor::engine
