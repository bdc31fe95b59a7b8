#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// The touch demonstration: swipes and pinches drive the main camera's orbit.
class Main : public engine::Component {
private:
    void OnStart() override;
};

} // namespace vantor
