#include "binding/Exports.h"
#include "engine/navigation/NavMesh.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportNavigation(binding::Exports& lua) {
    using namespace engine;
    lua.Class<NavMeshData, Asset>("Engine.NavMeshData");

    // The facade adds the queries.
    lua.Class<NavMesh>("Engine.NavMesh")
        .Constant("AllAreas", kAllAreas)
        .Static<&NavMesh::AddNavMeshData>("AddNavMeshData")
        .Static<&NavMesh::RemoveNavMeshData>("RemoveNavMeshData")
        .Static<&NavMesh::RemoveAllNavMeshData>("RemoveAllNavMeshData");
}

} // namespace vantor
