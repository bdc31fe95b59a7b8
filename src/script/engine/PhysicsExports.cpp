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

std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, std::optional<float> maxDistance,
                                  std::optional<LayerMask> layers) {
    return Physics::Raycast({origin, direction}, maxDistance.value_or(INFINITY), layers.value_or(kAllLayers));
}

} // namespace

void ExportPhysics(binding::Exports& lua) {
    lua.Class<Physics>("Engine.Physics").Static<&Raycast>("Raycast");

    lua.Class<RaycastHit>("Engine.RaycastHit")
        .ReadOnlyField<&RaycastHit::collider>("collider")
        .ReadOnlyField<&RaycastHit::point>("point")
        .ReadOnlyField<&RaycastHit::normal>("normal")
        .ReadOnlyField<&RaycastHit::distance>("distance");

    lua.Class<Collider, Component>("Engine.Collider");

    lua.Class<BoxCollider, Collider>("Engine.BoxCollider")
        .Property<&BoxCollider::GetCenter, &BoxCollider::SetCenter>("center")
        .Property<&BoxCollider::GetSize, &BoxCollider::SetSize>("size");

    lua.Class<MeshCollider, Collider>("Engine.MeshCollider")
        .Property<&MeshCollider::GetMesh, &MeshCollider::SetMesh>("mesh");

    lua.Class<SphereCollider, Collider>("Engine.SphereCollider")
        .Property<&SphereCollider::GetCenter, &SphereCollider::SetCenter>("center")
        .Property<&SphereCollider::GetRadius, &SphereCollider::SetRadius>("radius");

    lua.Class<PhysicsRaycaster, Component>("Engine.PhysicsRaycaster").Field<&PhysicsRaycaster::EventMask>("eventMask");
}

} // namespace vantor
