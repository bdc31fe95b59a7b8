#pragma once

#include "engine/render/Mesh.h"
#include "engine/world/Component.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

/// Names the mesh that the mesh renderer on its object draws. It does not own it.
class MeshFilter final : public Component {
public:
    Mesh* GetMesh() const { return mMesh.Get(); }
    void SetMesh(Mesh* mesh) { mMesh = mesh; }

    void ListFields(FieldVisitor& fields) override { fields("mesh", mMesh); }

private:
    Ref<Mesh> mMesh;
};

} // namespace vantor::engine
