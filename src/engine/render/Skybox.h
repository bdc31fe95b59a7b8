#pragma once

#include "engine/render/Material.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

/// Gives the camera on its object another sky than that of the render settings.
class Skybox final : public Component {
public:
    Material* GetMaterial() const { return mMaterial.Get(); }
    void SetMaterial(Material* material) { mMaterial = material; }

    void ListFields(FieldVisitor& fields) override { fields("material", mMaterial); }

private:
    Ref<Material> mMaterial;
};

} // namespace vantor::engine
