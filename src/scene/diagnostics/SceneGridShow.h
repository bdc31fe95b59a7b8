#pragma once

#include "engine/world/Component.h"

namespace vantor {

/// Shows which cell of the map's logic grid its object stands in. Rows count from the map's far edge.
class SceneGridShow : public engine::Component {
public:
    /// Nothing shows before this.
    void SetSceneSize(int width, int height);

    int GetGridX() const { return mGridX; }
    int GetGridY() const { return mGridY; }

private:
    void OnUpdate() override;
    void OnOverlay() override;

    bool mIsSetSize = false;
    int mHeight = 0;
    int mGridX = 0;
    int mGridY = 0;
};

} // namespace vantor
