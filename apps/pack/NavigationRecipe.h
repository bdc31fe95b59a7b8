#pragma once

#include "pack/Recipes.h"

namespace vantor::pack {

/// Bakes the document of a NavMeshData from placed meshes, each built in or a glTF file beside the recipe. The other
/// members are those of NavBakeSettings. "ground.json.make" might hold:
///
///     {"make": "navigation", "agentRadius": 0.4, "meshes": [
///      {"mesh": "terrain.glb"},
///      {"mesh": "builtin:cube", "position": [4, 1, 0], "rotation": [0, 30, 0], "scale": [6, 2, 1]}]}
Bytes BakeNavigation(const Json& recipe, const InputReader& inputs);

} // namespace vantor::pack
