/*
 * Keeps one quad mesh and rewrites its corners for each sprite, so the mesh filter is told of the
 * mesh only once, when GetMesh makes it.
 */
#include "ui/layout/MeshSpriteFixer.h"

#include "engine/canvas/graphics/Sprite.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/SceneObject.h"
#include "resources/assets/AssetManager.h"

namespace vantor {

using namespace engine;

namespace {

constexpr float kUnitsPerPixel = 0.01f;

// The origin is centred across and set by anchorY upwards: 200 by 100 pixels at scale 1 with
// anchorY 0 span x from -1 to 1 and y from 0 to 1.
void SetQuad(Mesh& mesh, Vec2 size, float anchorY, const Rect& uv) {
    const auto corner = [&](float x, float y) {
        return Vertex{Vec3(size * Vec2(x - 0.5f, y - anchorY), 0), uv.Min() + uv.Size() * Vec2(x, y)};
    };
    mesh.Clear();
    mesh.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

} // namespace

void MeshSpriteFixer::SetSprite(std::string_view bundleName, std::string_view spName, float scale, float anchorY) {
    if (const Sprite* sprite = AssetManager::Instance().GetSprite(bundleName, spName))
        SetQuad(GetMesh(), sprite->GetRect().Size() * kUnitsPerPixel * scale, anchorY, sprite->GetUvRect());
}

void MeshSpriteFixer::SetMaterial(Material* material) {
    if (auto* renderer = GetComponent<MeshRenderer>())
        renderer->SetSharedMaterial(material);
}

void MeshSpriteFixer::OnAttach() {
    GetSceneObject().GetOrAddComponent<MeshFilter>();
    GetSceneObject().GetOrAddComponent<MeshRenderer>();
}

void MeshSpriteFixer::TearDown() {
    Component::TearDown();
    // The mesh is this component's own, so it has to go with it.
    DestroyNow(mMesh);
}

Mesh& MeshSpriteFixer::GetMesh() {
    if (!mMesh) {
        mMesh = Create<Mesh>();
        // Until a sprite is set, the quad is one unit wide and shows the whole texture.
        SetQuad(*mMesh, Vec2(1), 0.5f, {0, 0, 1, 1});
        if (auto* filter = GetComponent<MeshFilter>())
            filter->SetMesh(mMesh.Get());
    }
    return *mMesh;
}

} // namespace vantor
