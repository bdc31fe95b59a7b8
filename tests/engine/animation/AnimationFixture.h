#pragma once

#include "engine/animation/Animator.h"
#include "engine/world/FieldVisitor.h"
#include "support/Documents.h"
#include "support/TestEngine.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace vantor::engine {

/// Has fields to animate, and writes down the events that it hears.
struct Puppet : Component, AnimationEventReceiver {
    void ListFields(FieldVisitor& fields) override {
        fields("hide", Hide);
        fields("tint", Tint);
    }
    void OnFieldsSet() override { ++Changes; }
    void ReceiveAnimationEvent(const AnimationEvent& event) override {
        Heard += event.function;
        if (OnEvent)
            OnEvent();
    }

    bool Hide = true;
    Color32 Tint{10, 20, 30, 255};
    int Changes = 0;
    std::string Heard;
    std::function<void()> OnEvent;
};

struct AnimationFixture : testing::Test, test::TestEngine, test::Documents {
    /// A clip of one second that takes a field of the transform from one value to another.
    AnimationClip& AddRamp(const std::string& name, std::string_view field, float from, float to, bool loop = false) {
        return Add<AnimationClip>(name, fmt::format(R"({{"type": "AnimationClip", "loop": {}, "curves": [
            {{"field": "{}", "keys": [{{"time": 0, "value": {}}}, {{"time": 1, "value": {}}}]}}]}})",
                                                    loop, field, from, to));
    }

    float X() const { return Actor.GetTransform().GetLocalPosition().x; }

    SceneObject& Actor = SceneObject::Create("actor");
    Puppet& Doll = Actor.AddComponent<Puppet>();
};

} // namespace vantor::engine
