/*
 * Keeps a renderer's materials and turns them into draws. Shared entries are used as they are;
 * asking for own materials replaces foreign entries with copies, which this renderer owns, records
 * in mCopies and destroys in TearDown. Enabling and disabling moves it in and out of the list of
 * running renderers, and AddDraws pairs its materials with the parts of a mesh.
 */
#include "engine/render/Renderer.h"

#include "base/Permanent.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Instantiate.h"

namespace vantor::engine {

LiveList<Renderer>& Renderer::GetAll() {
    static auto& running = MakePermanent<LiveList<Renderer>>();
    return running;
}

// Replaces the first entry only; any further materials stay.
void Renderer::SetSharedMaterial(Material* material) {
    if (mMaterials.empty())
        mMaterials.emplace_back();
    mMaterials[0] = material;
}

const Renderer::Materials& Renderer::GetOwnMaterials() {
    for (Ref<Material>& entry : mMaterials)
        MakeOwn(entry);
    return mMaterials;
}

// Copies only the first entry, where GetOwnMaterials copies all that need it.
Material* Renderer::GetOwnMaterial() {
    if (!mMaterials.empty())
        MakeOwn(mMaterials[0]);
    return GetSharedMaterial();
}

void Renderer::MakeOwn(Ref<Material>& entry) {
    const Component* owner = entry ? entry->GetOwner() : nullptr;
    // A material owned by any component of the same scene object counts as own already, so
    // repeated calls make no further copies, and sibling components can share one.
    if (entry && (!owner || &owner->GetSceneObject() != &GetSceneObject())) {
        entry = Instantiate(*entry);
        Adopt(*entry);
    }
}

void Renderer::Adopt(Material& material) {
    // Drops entries that are dead or have passed to another owner, and this material itself, so
    // that adopting it twice lists it once.
    std::erase_if(mCopies, [&](Ref<Material> copy) { return !copy || copy->GetOwner() != this || copy == material; });
    material.SetOwner(this);
    mCopies.emplace_back(material);
}

bool Renderer::IsVisible() const {
    // mSeenFrame starts at -1 and the last drawn frame at 0, so a renderer that no camera has seen
    // is not visible.
    return IsRunning() && mSeenFrame >= RenderSystem::GetLastDrawnFrame();
}

// The item points at the mesh and at this renderer's property block, so both must outlive it. An
// empty block is passed as null.
DrawItem Renderer::MakeDrawItem(Mesh& mesh, const Mat4& matrix) const {
    return {.mesh = &mesh,
            .matrix = matrix,
            .properties = mProperties.IsEmpty() ? nullptr : &mProperties,
            .lightmapIndex = mLightmapIndex,
            .lightmapScaleOffset = mLightmapScaleOffset};
}

void Renderer::AddDraws(DrawList& draws, Mesh& mesh, const Mat4& matrix) const {
    // The empty span makes part numbers serve as sub-mesh numbers.
    AddDraws(draws, MakeDrawItem(mesh, matrix), mesh.GetSubMeshCount(), {});
}

void Renderer::AddDraws(DrawList& draws, DrawItem item, int partCount, std::span<const int> subMeshOfPart) const {
    DrawOrder order{mSortingLayer, mSortingOrder, GetBounds().center};
    for (int index = 0; const Ref<Material>& material : mMaterials) {
        // Surplus materials draw the last part again, each one coat higher. Four materials on two
        // parts give parts 0, 1, 1, 1 and coats 0, 0, 1, 2.
        const int part = std::min(index, partCount - 1);
        order.coat = index++ - part;
        item.material = material.Get();
        item.subMesh = subMeshOfPart.empty() ? part : subMeshOfPart[part];
        draws.Add(item, order);
    }
}

void Renderer::ListFields(FieldVisitor& fields) {
    fields("materials", mMaterials);
    fields("sortingLayer", mSortingLayer);
    fields("sortingOrder", mSortingOrder);
    fields("lightmapIndex", mLightmapIndex);
    fields("lightmapScaleOffset", mLightmapScaleOffset);
    fields("shadowCastingMode", mShadowCasting);
    fields("receiveShadows", mReceiveShadows);
}

// Entries without an owner stay shared between the original and the copy.
void Renderer::OnCopied(const Object&) {
    // The original's own materials go when it does.
    for (Ref<Material>& entry : mMaterials)
        if (entry && entry->GetOwner())
            MakeOwn(entry);
}

void Renderer::OnEnable() {
    GetAll().Add(*this, mEntry);
}

void Renderer::OnDisable() {
    GetAll().Remove(mEntry);
}

void Renderer::TearDown() {
    Component::TearDown();
    // A copy that another component has since adopted has a different owner and is left alone.
    for (Ref<Material>& copy : mCopies)
        if (copy && copy->GetOwner() == this)
            DestroyNow(copy);
}

} // namespace vantor::engine
