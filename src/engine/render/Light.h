#pragma once

#include "base/Color.h"
#include "engine/world/Component.h"

namespace vantor::engine {

enum class LightShadows { None, Hard, Soft };

/// A light from infinitely far away, shining along its object's forward axis. Shaders are given the brightest
/// running one. The shadow settings are kept for the game's use.
class Light final : public Component {
public:
    /// The brightest running one, or null.
    static Light* GetMain();

    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }
    float GetIntensity() const { return mIntensity; }
    void SetIntensity(float intensity) { mIntensity = intensity; }
    LightShadows GetShadows() const { return mShadows; }
    void SetShadows(LightShadows shadows) { mShadows = shadows; }
    float GetShadowStrength() const { return mShadowStrength; }
    void SetShadowStrength(float strength) { mShadowStrength = strength; }

    void ListFields(FieldVisitor& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color mColor = kWhite;
    float mIntensity = 1;
    LightShadows mShadows = LightShadows::None;
    float mShadowStrength = 1;
    LiveListEntry mEntry;
};

} // namespace vantor::engine
