#pragma once

#include "engine/navigation/NavSurface.h"
#include "engine/world/Object.h"

namespace vantor::engine {

/// A map's walkable ground as an asset, to be added to NavMesh. The packer bakes one from a mesh.
class NavMeshData final : public Asset {
public:
    /// Null until its fields have been read.
    const std::shared_ptr<NavSurface>& GetSurface() const { return mSurface; }

    void ListFields(FieldVisitor& fields) override { mGround.ListFields(fields); }
    void OnFieldsSet() override { mSurface = std::make_shared<NavSurface>(mGround); }

private:
    NavPolygons mGround;
    std::shared_ptr<NavSurface> mSurface;
};

} // namespace vantor::engine
