#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/world/Transform.h"

namespace vantor::engine {

/// Draws a character's mesh in its bind pose, placed by its own transform. The bones are kept and move nothing.
class SkinnedMeshRenderer final : public Renderer {
public:
    Mesh* GetMesh() const { return mMesh.Get(); }
    void SetMesh(Mesh* mesh) { mMesh = mesh; }

    const std::vector<Ref<Transform>>& GetBones() const { return mBones; }
    void SetBones(std::vector<Ref<Transform>> bones) { mBones = std::move(bones); }
    Ref<Transform> GetRootBone() const { return mRootBone; }
    void SetRootBone(Ref<Transform> bone) { mRootBone = bone; }

    /// What it is culled by, in its own space: the mesh's bounds, unless some with a size were set.
    Bounds GetLocalBounds() const;
    void SetLocalBounds(const Bounds& bounds) { mLocalBounds = bounds; }
    Bounds GetBounds() const override;

    void ListFields(FieldVisitor& fields) override;

private:
    void CollectDraws(const Camera& camera, DrawList& draws) override;

    Ref<Mesh> mMesh;
    std::vector<Ref<Transform>> mBones;
    Ref<Transform> mRootBone;
    Bounds mLocalBounds;
};

} // namespace vantor::engine
