/*
 * Keeps the running lights in one permanent list, which OnEnable and OnDisable fill and empty, and
 * picks the main light by comparing them all on each call.
 */
#include "engine/render/Light.h"

#include "base/Permanent.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {
namespace {

LiveList<Light>& GetRunning() {
    static auto& running = MakePermanent<LiveList<Light>>();
    return running;
}

} // namespace

Light* Light::GetMain() {
    const auto brightness = [](const Light& light) {
        return (light.mColor.r + light.mColor.g + light.mColor.b) * light.mIntensity;
    };
    Light* brightest = nullptr;
    GetRunning().ForEach([&](Light& light) {
        // White at intensity 1 counts 3 and beats pure red at intensity 2, which counts 2. On a
        // tie the light visited first stays.
        if (!brightest || brightness(light) > brightness(*brightest))
            brightest = &light;
    });
    return brightest;
}

void Light::ListFields(FieldVisitor& fields) {
    fields("color", mColor);
    fields("intensity", mIntensity);
    fields("shadows", mShadows);
    fields("shadowStrength", mShadowStrength);
}

void Light::OnEnable() {
    GetRunning().Add(*this, mEntry);
}

void Light::OnDisable() {
    GetRunning().Remove(mEntry);
}

} // namespace vantor::engine
