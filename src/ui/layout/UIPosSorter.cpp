#include "ui/layout/UIPosSorter.h"

#include "engine/world/Transform.h"

#include <tuple>

namespace vantor {

void UIPosSorter::OnUpdate() {
    const engine::Transform& parent = GetTransform();
    for (int index = 0; engine::Transform * child : parent.GetChildren()) {
        const float z = child->GetPosition().z;
        mTempChildList.push_back({std::isnan(z) ? 0 : z, index++, child});
    }
    // Ties keep their order, and only a child that is out of place is moved: any move costs the canvas a rebuild.
    std::sort(mTempChildList.begin(), mTempChildList.end(),
              [](const Child& a, const Child& b) { return std::tie(a.z, a.index) < std::tie(b.z, b.index); });
    for (int index = 0; const Child& child : mTempChildList) {
        if (&parent.GetChild(index) != child.transform)
            child.transform->SetSiblingIndex(index);
        ++index;
    }
    mTempChildList.clear();
}

} // namespace vantor
