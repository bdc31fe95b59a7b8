#pragma once

#include "base/Math.h"
#include "engine/world/Component.h"

namespace vantor::engine {
class Texture;
}

namespace vantor::skarn_grass {

/// Publishes a baked map of the ground's colour, so that grass can take on the colour of what it grows from.
class Grasses final : public engine::Component {
public:
    engine::Ref<engine::Texture> BakedTextre;
    /// From the world into the map.
    Mat4 BakedCamera{1};
    Vec4 Area;

    /// Publishes the fields, as enabling does.
    void FillData() const;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnEnable() override { FillData(); }
    void OnDisable() override;
};

} // namespace vantor::skarn_grass
