#pragma once

#include "engine/world/Component.h"

namespace vantor::engine {
class MeshRenderer;
}

namespace vantor {

/// Gives the mesh renderer on its object the lightmap placement of another, so that the coarser levels of a model
/// need no baking of their own.
class SharedLightMap final : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> Shared;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnEnable() override;

    engine::Ref<engine::MeshRenderer> mSelf;
};

} // namespace vantor
