#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// Holds its object back for a while each time it is activated.
class Delay : public engine::Component {
public:
    float delayTime = 1;

    /// Makes the next start of the component wait again.
    void ResetPlayed() { mPlayed = false; }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { ResetPlayed(); }

    bool mPlayed = false;
};

} // namespace vantor
