#pragma once

#include "engine/world/Transform.h"

namespace vantor {

/// Runs its object's line through some transforms, wherever they go.
class LineHelper : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> points;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnUpdate() override;
};

} // namespace vantor
