/*
 * Sorts changes into two kinds: dirty vertices, which queue a running graphic for a mesh rebuild,
 * and dirty material, which flags the canvas whose batches hold it. UpdateMesh settles the first
 * by building the mesh and passing it through the object's mesh effects, and raises the second so
 * that the canvas takes up the result.
 */
#include "engine/canvas/graphics/Graphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/graphics/MeshEffect.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/Material.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {

void Graphic::SetTint(const Color& tint) {
    if (Change(mTint, tint))
        SetMaterialDirty();
}

Material& Graphic::GetMaterial() const {
    return mMaterial ? *mMaterial : BuiltIn::GetMaterial(BuiltInShader::Interface);
}

void Graphic::SetMaterial(Material* material) {
    if (Change(mMaterial, material))
        SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
    // The flag is set even while the graphic is not running. Nothing is queued then; OnEnable does
    // that later through SetAllDirty.
    mMeshDirty = true;
    if (IsRunning())
        CanvasSystem::QueueMesh(*this);
}

void Graphic::SetMaterialDirty() {
    if (Canvas* canvas = mDrawnBy.Get())
        canvas->mDirty = true;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::UpdateMesh() {
    // Cleared before the build, so a SetVerticesDirty that comes from inside it sets the flag
    // again and is not lost.
    if (!std::exchange(mMeshDirty, false))
        return;
    ++CanvasSystem::Stats.meshBuilds;
    SetMaterialDirty();
    mMesh.Clear();
    BuildMesh(mMesh);
    GetSceneObject().ForEachComponent<MeshEffect>([&](MeshEffect& effect) {
        if (effect.IsRunning())
            effect.ModifyMesh(mMesh);
    });
}

float Graphic::GetCanvasScale() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetScaleFactor() : 1;
}

void Graphic::ListFields(FieldVisitor& fields) {
    fields("color", mColor);
    fields("material", mMaterial);
    fields("raycastTarget", mRaycastTarget);
}

void Graphic::OnFieldsSet() {
    SetAllDirty();
}

void Graphic::BuildMesh(CanvasMesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), {0, 0, 1, 1}, ToColor32(mColor));
}

void Graphic::OnEnable() {
    WatchTransform();
    CheckCanvasScale();
    SetAllDirty();
    Canvas::SetDirty(GetTransform());
}

void Graphic::OnDisable() {
    SetLayoutDirty();
    // Has to come before mDrawnBy is cleared, since that is how it finds the canvas to flag.
    SetMaterialDirty();
    mDrawnBy = nullptr;
}

void Graphic::OnParentChanged() {
    CheckCanvasScale();
    // Tells the canvas it leaves; the call by transform below does not need mDrawnBy.
    SetMaterialDirty();
    mDrawnBy = nullptr;
    Canvas::SetDirty(GetTransform());
}

void Graphic::OnRectChanged() {
    SetVerticesDirty();
}

void Graphic::CheckCanvasScale() {
    // The running check comes first, so a stopped graphic keeps its old scale and compares it in
    // OnEnable.
    if (!IsRunning() || !Change(mCanvasScale, GetCanvasScale()))
        return;
    SetAllDirty();
}

} // namespace vantor::engine
