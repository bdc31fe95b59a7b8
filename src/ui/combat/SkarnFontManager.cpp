/*
 * Hands out runs of glyphs and takes them back, and builds the shared quad and material when the
 * first run is asked for. A run is listed either as active or as free, and its storage stays in
 * `mRuns` throughout.
 */
#include "ui/combat/SkarnFontManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/world/FieldVisitor.h"
#include "ui/combat/AtlasData.h"

namespace vantor {

void SkarnFontManager::OnStart() {
    GetSceneObject().KeepAcrossScenes();
}

void SkarnFontManager::Init() {
    mMaterial = engine::Create<engine::Material>(shader.Get());
    mMaterial->SetHidden(true);
    mMaterial->SetInstancingEnabled(true);
    if (atlasData) {
        // Entries added to the atlas after this are not found until the mapping is rebuilt.
        atlasData->RebuildMapping();
        mMaterial->SetMainTexture(atlasData->GetTexture());
    }

    // The quad is one unit in size, with its origin in the middle of the bottom edge.
    const engine::Vertex corners[] = {
        {{-0.5f, 0, 0}, {0, 0}}, {{0.5f, 0, 0}, {1, 0}}, {{-0.5f, 1, 0}, {0, 1}}, {{0.5f, 1, 0}, {1, 1}}};
    const engine::VertexIndex triangles[] = {0, 2, 1, 2, 3, 1};
    mMesh = engine::Create<engine::Mesh>();
    mMesh->SetHidden(true);
    mMesh->Set(corners, triangles);
}

SkarnFontManager::SkarnFont& SkarnFontManager::TakeRun() {
    if (!mMaterial)
        Init();
    // A deque does not move its elements when it grows at the end, so the run pointers held by
    // carriers stay valid.
    if (mFonts.empty())
        mFonts.push_back(&mRuns.emplace_back());
    SkarnFont& run = *mActivedFonts.emplace_back(mFonts.back());
    mFonts.pop_back();
    run.alpha = 1;
    run.scale = Vec3(1);
    run.datas.clear();
    return run;
}

void SkarnFontManager::ReleaseFont(SkarnFont& run) {
    // A run that is not active is ignored; otherwise a second release would list it as free twice,
    // and two numbers would share it.
    if (std::erase(mActivedFonts, &run) > 0)
        mFonts.push_back(&run);
}

engine::Mesh* SkarnFontManager::GetMesh() const {
    return mMesh.Get();
}

engine::Material* SkarnFontManager::GetMaterial() const {
    return mMaterial.Get();
}

void SkarnFontManager::OnDestroy() {
    DestroyNow(mMaterial);
    DestroyNow(mMesh);
}

void SkarnFontManager::ListFields(engine::FieldVisitor& fields) {
    fields("cam", cam);
    fields("atlasData", atlasData);
    fields("shader", shader);
}

} // namespace vantor
