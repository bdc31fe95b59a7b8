#pragma once

#include "engine/render/BuiltIn.h"

namespace vantor::engine {

/// Fills an empty mesh with the primitive. Both sets of texture coordinates run from 0 to 1 over each face.
void BuildPrimitive(Primitive primitive, Mesh& mesh);

} // namespace vantor::engine
