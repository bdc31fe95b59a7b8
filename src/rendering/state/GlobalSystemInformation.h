#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// Publishes the shaders' clock. It wraps at 90 seconds, before the low-precision floats of a phone's graphics chip
/// would make animations stutter.
class GlobalSystemInformation final : public engine::Component {
public:
    /// The one that was enabled last; if there is none, a new one that outlives scene loads.
    static GlobalSystemInformation& GetInstacne();

private:
    void OnEnable() override { sInstance = this; }
    void OnUpdate() override;
    void OnDisable() override;

    static engine::Ref<GlobalSystemInformation> sInstance;
    float mTime = 0;
};

} // namespace vantor
