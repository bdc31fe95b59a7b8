/*
 * Lets scripts change the ground that paths are found on. A script passes baked data to
 * AddNavMeshData, keeps the number it gets back and gives that number to RemoveNavMeshData to take
 * the same ground away; RemoveAllNavMeshData needs no number.
 */
#include "binding/Exports.h"
#include "engine/navigation/NavMesh.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportNavigation(binding::Exports& lua) {
    using namespace engine;
    // Only the class and its base are registered, without a constructor, so here it serves as a
    // value to pass to AddNavMeshData.
    lua.Class<NavMeshData, Asset>("Engine.NavMeshData")
        .DescribeClass("Baked walkable ground, an asset that NavMesh adds to the ground that paths are found on.");

    // The facade adds the queries.
    lua.Class<NavMesh>("Engine.NavMesh")
        .DescribeClass("The walkable ground of the scene: which data it is made of, points on it and paths across it.")
        .Constant("AllAreas", kAllAreas)
        .Describe("The area mask that takes every kind of ground.")
        .Static<&NavMesh::AddNavMeshData>("AddNavMeshData")
        .Describe("Adds baked ground and returns the number that removes it; it stays even if its asset is unloaded.",
                  "data")
        .Static<&NavMesh::RemoveNavMeshData>("RemoveNavMeshData")
        .Describe("Removes the ground added under that number.", "id")
        .Static<&NavMesh::RemoveAllNavMeshData>("RemoveAllNavMeshData")
        .Describe("Removes all ground that was added.");
}

} // namespace vantor
