#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

namespace vantor {

/// Swings its object's forward axis quickly to a direction, and disables itself on arrival.
class FowrardCtrl : public engine::Component {
public:
    const Vec3& GetFowrard() const { return mForward; }
    void SetFowrard(const Vec3& direction);

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnUpdate() override;

    /// Snaps to the direction if it is close.
    bool TryArrive();

    Vec3 mForward = kForward;
};

} // namespace vantor
