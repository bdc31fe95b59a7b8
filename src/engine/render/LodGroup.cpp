/*
 * Picks a level of detail by the share of a camera's view height that the group fills, and ties
 * renderers to their group. SetLevels and OnFieldsSet write the group and a bit mask of levels
 * into each renderer. SelectLevel compares the group's size, measured by RecalculateBounds when
 * there is none, with the levels' thresholds in order.
 */
#include "engine/render/LodGroup.h"

#include "base/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/world/FieldVisitor.h"

#include <utility>

namespace vantor::engine {
namespace {

float LargestOf(const Vec3& vector) {
    return std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
}

void CheckCount(const std::vector<LodLevel>& levels) {
    if (levels.size() > LodGroup::kMaxLevels)
        throw Error("more than {} levels of detail", LodGroup::kMaxLevels);
}

} // namespace

void LodLevel::ListFields(FieldVisitor& fields) {
    fields("screenRelativeHeight", screenRelativeHeight);
    fields("renderers", renderers);
}

void LodGroup::SetLevels(std::vector<LodLevel> levels) {
    // Checked before anything changes, so a failure leaves the old levels. The renderers are
    // released while mLevels still names them.
    CheckCount(levels);
    ReleaseRenderers();
    mLevels = std::move(levels);
    ClaimRenderers();
}

// A renderer that another group has claimed since is left alone.
void LodGroup::ReleaseRenderers() {
    for (const LodLevel& level : mLevels)
        for (const Ref<Renderer>& renderer : level.renderers)
            if (renderer && renderer->mLodGroup == this)
                renderer->mLodGroup = nullptr;
}

void LodGroup::ClaimRenderers() {
    for (std::size_t index = 0; index < mLevels.size(); ++index)
        for (const Ref<Renderer>& renderer : mLevels[index].renderers)
            if (renderer) {
                // A renderer new to this group starts from an empty mask; one listed in levels 0
                // and 2 ends with 1 + 4 = 5.
                if (std::exchange(renderer->mLodGroup, this) != this)
                    renderer->mLodLevels = 0;
                renderer->mLodLevels |= 1u << index;
            }
}

void LodGroup::RecalculateBounds() {
    std::optional<Bounds> all;
    for (const LodLevel& level : mLevels)
        for (const Ref<Renderer>& renderer : level.renderers)
            if (renderer && all)
                all->Encapsulate(renderer->GetBounds());
            else if (renderer)
                all = renderer->GetBounds();
    // The size is divided by the scale because SelectLevel multiplies it by the current one.
    const float scale = LargestOf(GetTransform().GetWorldScale());
    mCenter = all ? GetTransform().InverseTransformPoint(all->center) : Vec3();
    mSize = all && scale > 0 ? LargestOf(all->Size()) / scale : 0;
}

int LodGroup::SelectLevel(const Camera& camera) {
    if (mSize <= 0)
        RecalculateBounds();
    const float distance = glm::distance(GetTransform().TransformPoint(mCenter), camera.GetTransform().GetPosition());
    const float viewHeight =
        2 * (camera.IsOrthographic() ? camera.GetOrthographicSize()
                                     : distance * std::tan(camera.GetFieldOfView() * kDegToRad / 2));
    const float size = mSize * LargestOf(GetTransform().GetWorldScale()) * QualitySettings::Get().lodBias;
    // At distance 10 and a field of view of 60 degrees the view is 11.5 high. With thresholds 0.5
    // and 0.2, a size of 3 misses 5.8 but reaches 2.3, so level 1 is chosen.
    for (std::size_t index = 0; index < mLevels.size(); ++index)
        if (size >= mLevels[index].screenRelativeHeight * viewHeight)
            return static_cast<int>(index);
    return -1;
}

void LodGroup::ListFields(FieldVisitor& fields) {
    fields("levels", mLevels);
    fields("center", mCenter);
    fields("size", mSize);
}

void LodGroup::OnFieldsSet() {
    CheckCount(mLevels);
    // Releasing first makes ClaimRenderers start the masks from 0 again.
    ReleaseRenderers();
    ClaimRenderers();
}

} // namespace vantor::engine
