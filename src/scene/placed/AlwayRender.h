#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// Keeps its object's mesh from being culled, for shaders that move vertices far.
class AlwayRender : public engine::Component {
private:
    void OnEnable() override;
};

} // namespace vantor
