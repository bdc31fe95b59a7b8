#pragma once

#include "engine/render/Renderer.h"

namespace vantor::engine {

/// One level of a LodGroup: the renderers that show while the group looks large enough.
struct LodLevel {
    /// The level shows while the group is at least this share of the view's height.
    float screenRelativeHeight = 0;
    std::vector<Ref<Renderer>> renderers;

    void ListFields(FieldVisitor& fields);
};

/// Shows one of several sets of renderers, by how large the object looks to each camera. Smaller than the last level
/// allows, it shows none. While it is not running, all of them show.
class LodGroup final : public Component {
public:
    static constexpr std::size_t kMaxLevels = 8;

    /// The finest first.
    const std::vector<LodLevel>& GetLevels() const { return mLevels; }
    /// Throws Error for more than kMaxLevels.
    void SetLevels(std::vector<LodLevel> levels);

    /// Measures the renderers again. Unless content gives a size, that happens at the first render.
    void RecalculateBounds();

    /// The level that the camera sees, or -1 for none.
    int SelectLevel(const Camera& camera);

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

private:
    void ReleaseRenderers();
    void ClaimRenderers();

    std::vector<LodLevel> mLevels;
    /// In its own space.
    Vec3 mCenter;
    float mSize = 0;
};

} // namespace vantor::engine
