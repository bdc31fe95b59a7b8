#pragma once

#include "engine/world/Component.h"

#include <vector>

namespace vantor {

/// Keeps its children in the order of their world z, so that the one with the greatest is drawn on top.
class UIPosSorter : public engine::Component {
private:
    struct Child {
        float z;
        int index;
        engine::Transform* transform;
    };

    void OnUpdate() override;

    std::vector<Child> mTempChildList;
};

} // namespace vantor
