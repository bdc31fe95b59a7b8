#pragma once

#include "engine/navigation/NavPolygons.h"

class dtNavMesh;

namespace vantor::engine {

/// Checks the ground and makes it the one tile of a new `mesh`. Detour trusts every index that it is given, so no
/// content reaches it by another way. Throws Error for ground that is malformed or too large.
void BuildNavTile(const NavPolygons& ground, dtNavMesh& mesh);

} // namespace vantor::engine
