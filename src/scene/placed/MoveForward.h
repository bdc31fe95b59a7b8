#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

namespace vantor {

/// Slides its object by `dir` in `time` seconds each time it is enabled, and then switches off.
class MoveForward : public engine::Component {
public:
    float time = 1;
    Vec3 dir;
    /// Whether the whole object is switched off, or only this component.
    bool disableSceneObject = true;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    Vec3 mStart;
    float mElapsed = 0;
};

} // namespace vantor
