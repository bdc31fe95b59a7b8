#include "scene/diagnostics/SceneGridShow.h"

#include "engine/canvas/overlay/Overlay.h"
#include "engine/world/Transform.h"

#include <fmt/core.h>

namespace vantor {

void SceneGridShow::SetSceneSize(int /*width*/, int height) {
    mHeight = height;
    mIsSetSize = true;
}

void SceneGridShow::OnUpdate() {
    if (!mIsSetSize)
        return;
    const auto cellOf = [](float coordinate) {
        constexpr float kCellSize = 1.28f; // A float like the positions, so that a cell holds its own near edge.
        return std::floor(coordinate / kCellSize);
    };
    const Vec3 position = GetTransform().GetPosition();
    mGridX = TruncateToInt(cellOf(position.x));
    mGridY = TruncateToInt(cellOf(static_cast<float>(mHeight)) - cellOf(position.z));
}

void SceneGridShow::OnOverlay() {
    if (mIsSetSize)
        engine::Overlay::TextField(fmt::format("当前位置： x = {} , y = {}", mGridX, mGridY));
}

} // namespace vantor
