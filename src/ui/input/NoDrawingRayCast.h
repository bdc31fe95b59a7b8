#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace vantor {

/// A graphic that pointers hit and that draws nothing.
class NoDrawingRayCast : public engine::Graphic {
private:
    void BuildMesh(engine::CanvasMesh&) override {}
};

} // namespace vantor
