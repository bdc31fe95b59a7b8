#pragma once

#include "engine/world/Component.h"

namespace vantor::skarn_grass {

/// Bends the grass around its object. Of all running ones, the ten most important reach the shaders.
class SkarnGrassCollider final : public engine::Component {
public:
    static constexpr std::size_t kMaxPublished = 10;

    int Important = 100;
    float Radius = 0.5f;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
};

} // namespace vantor::skarn_grass
