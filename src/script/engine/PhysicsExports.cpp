/*
 * Lets scripts cast rays against colliders and set up the shapes that rays meet. Physics.Raycast
 * fills in the limits that a script leaves out, asks the engine, and returns a RaycastHit or nil.
 * Collider is registered before the box, mesh and ball that derive from it.
 */
#include "binding/Exports.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "script/engine/EngineExports.h"

namespace vantor {
namespace {

using namespace engine;

// The ray is built from origin and direction as they come, without normalizing the direction. A
// missing distance becomes infinity and a missing mask all layers. Only absence counts: a given
// maxDistance of 0 stays 0.
std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, std::optional<float> maxDistance,
                                  std::optional<LayerMask> layers) {
    return Physics::Raycast({origin, direction}, maxDistance.value_or(INFINITY), layers.value_or(kAllLayers));
}

} // namespace

void ExportPhysics(binding::Exports& lua) {
    lua.Class<Physics>("Engine.Physics")
        .DescribeClass("Rays cast against the colliders of the scene.")
        .Static<&Raycast>("Raycast")
        .Describe("The nearest collider that a ray meets, within a distance and on the layers of a mask, or nil.",
                  "origin, direction, maxDistance, layerMask");

    // A hit is a result, so its fields are read-only.
    lua.Class<RaycastHit>("Engine.RaycastHit")
        .DescribeClass("Where a ray met a collider.")
        .ReadOnlyField<&RaycastHit::collider>("collider")
        .Describe("The collider that was hit.")
        .ReadOnlyField<&RaycastHit::point>("point")
        .Describe("The point of the world where the ray met it.")
        .ReadOnlyField<&RaycastHit::normal>("normal")
        .Describe("The collider's surface direction at that point.")
        .ReadOnlyField<&RaycastHit::distance>("distance")
        .Describe("How far from the ray's origin the point is.");

    // The common base has no constructor and no members here; it gives the collider of a hit a
    // type that covers every shape below.
    lua.Class<Collider, Component>("Engine.Collider").DescribeClass("A shape of an object that rays hit.");

    // The centre and size are relative to the object, unlike the point of a hit, which is in the
    // world.
    lua.Class<BoxCollider, Collider>("Engine.BoxCollider")
        .DescribeClass("A collider shaped as a box.")
        .Property<&BoxCollider::GetCenter, &BoxCollider::SetCenter>("center")
        .Describe("The box's middle, relative to its object.")
        .Property<&BoxCollider::GetSize, &BoxCollider::SetSize>("size")
        .Describe("The box's edges, relative to its object.");

    lua.Class<MeshCollider, Collider>("Engine.MeshCollider")
        .DescribeClass("A collider shaped as a mesh.")
        .Property<&MeshCollider::GetMesh, &MeshCollider::SetMesh>("mesh")
        .Describe("The mesh that gives the shape.");

    lua.Class<SphereCollider, Collider>("Engine.SphereCollider")
        .DescribeClass("A collider shaped as a ball.")
        .Property<&SphereCollider::GetCenter, &SphereCollider::SetCenter>("center")
        .Describe("The ball's middle, relative to its object.")
        .Property<&SphereCollider::GetRadius, &SphereCollider::SetRadius>("radius")
        .Describe("The ball's radius.");

    // eventMask is a Field and not a ReadOnlyField, so scripts can assign it.
    lua.Class<PhysicsRaycaster, Component>("Engine.PhysicsRaycaster")
        .DescribeClass("Lets a camera's pointer events reach objects of the scene through their colliders.")
        .Field<&PhysicsRaycaster::EventMask>("eventMask")
        .Describe("The layers whose objects get the events, within the camera's own.");
}

} // namespace vantor
