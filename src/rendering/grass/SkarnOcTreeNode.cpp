/*
 * Builds, fills, thins and searches the cubes of a grass octree. AddChild walks down to a leaf of
 * edge 4, creating cubes on the way, and puts the blade in the leaf's base list. ComputeLowLevel
 * later moves part of each list to the high-level one, so blades added after it stay base until it
 * runs again. The queries share one depth-first walk that skips a whole subtree when its cube
 * misses the volume.
 */
#include "rendering/grass/SkarnOcTreeNode.h"

#include "base/Error.h"
#include "base/Log.h"

#include <bit>
#include <limits>

namespace vantor::skarn_grass {
namespace {

using Blades = SkarnOcTreeNode::Blades;

/// A blade's nearest neighbour.
struct SkarnObjDistacne {
    float distance = std::numeric_limits<float>::infinity();
    std::size_t obj = 0;
};

/// A blade that takes part in the density split.
struct DistanceData {
    std::size_t obj = 0;
    SkarnObjDistacne nearest;
};

/// Moves half of `base` to `high`: each time the blade that is then closest to another, the earliest of equals.
void ThinOut(Blades& base, Blades& high) {
    std::vector<DistanceData> remaining(base.size());
    const auto findNearest = [&](DistanceData& blade) {
        blade.nearest = {};
        for (const DistanceData& other : remaining) {
            const float distance = glm::distance(base[blade.obj].GetPositon(), base[other.obj].GetPositon());
            // The last of equals is the last to be picked, which spares a heap of blades on one spot most searches.
            if (other.obj != blade.obj && distance <= blade.nearest.distance)
                blade.nearest = {distance, other.obj};
        }
    };
    // All indices must be set before the first search, because a search reads those of the other
    // blades.
    for (std::size_t i = 0; i < base.size(); ++i)
        remaining[i].obj = i;
    std::for_each(remaining.begin(), remaining.end(), findNearest);

    // Blades at x = 0, 1, 3 and 7 give two picks: 0 goes first, tied with 1 at distance 1, then 1,
    // tied with 3 at distance 2. The base keeps 3 and 7. Of an odd count the base keeps the larger
    // part, as 3 of 5.
    for (std::size_t picks = base.size() / 2; picks > 0; --picks) {
        const auto crowded = std::min_element(remaining.begin(), remaining.end(), [](const auto& a, const auto& b) {
            return a.nearest.distance < b.nearest.distance;
        });
        // Copied out first, since the erase invalidates the iterator.
        const std::size_t picked = crowded->obj;
        high.push_back(base[picked]);
        remaining.erase(crowded);
        // Removing a blade can only lengthen the distance of those that had it as their nearest,
        // so the others keep their result.
        for (DistanceData& blade : remaining)
            if (blade.nearest.obj == picked)
                findNearest(blade);
    }

    Blades kept;
    kept.reserve(remaining.size());
    for (const DistanceData& blade : remaining)
        kept.push_back(base[blade.obj]);
    base = std::move(kept);
}

void AppendTransforms(const Blades& blades, std::vector<Mat4>& transforms) {
    for (const SkarnOcTreeObj& blade : blades)
        transforms.push_back(blade.mat);
}

template <class Vector>
std::string Describe(const Vector& v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

} // namespace

SkarnOcTreeNode::SkarnOcTreeNode(const glm::dvec3& center, double size) {
    // Written as a negated test so that a NaN in the centre or edge fails it too. It comes before
    // the casts below, which are undefined for values out of range.
    if (size > kReach || !glm::all(glm::lessThanEqual(glm::abs(center) + size / 2, glm::dvec3(kReach))))
        throw Error("a grass cube at {} with edge {} is too far out", Describe(center), size);
    // An edge of 8 passes, while 12 has two bits set and throws. The lower limit is tested first,
    // so a negative edge never reaches the unsigned cast.
    if (size < kLeafSize || !std::has_single_bit(static_cast<unsigned>(size)))
        throw Error("the edge of a grass cube is 4 times a power of two, not {}", size);
    mCenter = glm::ivec3(center);
    mSize = static_cast<int>(size);
    mBounds = {Vec3(center), Vec3(static_cast<float>(size / 2))};
}

bool SkarnOcTreeNode::IsContain(const Vec3& point) const {
    // In doubles, since far from the origin a float cannot hold the faces exactly.
    return glm::all(glm::lessThanEqual(glm::abs(glm::dvec3(point) - glm::dvec3(mCenter)), glm::dvec3(mSize / 2)));
}

void SkarnOcTreeNode::SetChild(int slot, std::unique_ptr<SkarnOcTreeNode> child) {
    if (slot < 0 || slot >= std::ssize(mChilds))
        throw Error("a grass cube has no slot {}", slot);
    // A leaf takes no child, since half its edge is 2 and no cube is that small. A null child
    // passes and empties the slot.
    if (child && child->mSize != mSize / 2)
        throw Error("a grass cube of edge {} cannot hold one of edge {}", mSize, child->mSize);
    mChilds[slot] = std::move(child);
}

void SkarnOcTreeNode::AddChild(const Vec3& point, const SkarnOcTreeObj& blade) {
    if (mSize == kLeafSize)
        return Add(blade);
    // A point on a middle plane goes to the lower half. In a cube of edge 8 around (4, 4, 4), the
    // point (5, 1, 7) is upper in x and z, which gives slot 3 and a child of edge 4 around (6, 2,
    // 6). The caller has to pass a point inside this cube, as nothing here checks it.
    const glm::bvec3 upper = glm::greaterThan(glm::dvec3(point), glm::dvec3(mCenter));
    const int slot = upper.y << 2 | upper.x << 1 | static_cast<int>(upper.z);
    if (!mChilds[slot])
        mChilds[slot] = std::make_unique<SkarnOcTreeNode>(mCenter + CenterOffset(slot) * (mSize / 4), mSize / 2);
    mChilds[slot]->AddChild(point, blade);
}

void SkarnOcTreeNode::GetInBounds(bool fullDensity, const Frustum& frustum, std::vector<Mat4>& transforms) const {
    ForEachIn(frustum, [&](const SkarnOcTreeNode& node) {
        AppendTransforms(node.mObjs, transforms);
        if (fullDensity)
            AppendTransforms(node.mObjsHeight, transforms);
    });
}

void SkarnOcTreeNode::GetAll(std::vector<Mat4>& transforms) const {
    ForEach([&](const SkarnOcTreeNode& node) { AppendTransforms(node.mObjs, transforms); });
}

void SkarnOcTreeNode::GetArea(Vec3& min, Vec3& max) const {
    ForEach([&](const SkarnOcTreeNode& node) {
        // Branches are left out because they may be far larger than the leaves in them. Without
        // leaves the caller's corners stay as they were.
        if (node.mSize == kLeafSize) {
            min = glm::min(min, node.mBounds.Min());
            max = glm::max(max, node.mBounds.Max());
        }
    });
}

bool SkarnOcTreeNode::ClearUnused() {
    bool empty = true;
    for (auto& child : mChilds) {
        // A leaf has no children, so its own ClearUnused would return true even with blades in it;
        // hence its base list is tested here. Branches are cleared before they are judged, so a
        // chain of empty ones goes in a single call.
        if (child && (child->mSize == kLeafSize ? child->mObjs.empty() : child->ClearUnused()))
            child.reset();
        empty = empty && !child;
    }
    return empty;
}

void SkarnOcTreeNode::ComputeLowLevel() {
    // Joining the lists first makes a repeated call split the whole set again instead of halving
    // the base once more.
    mObjs.insert(mObjs.end(), mObjsHeight.begin(), mObjsHeight.end());
    mObjsHeight.clear();
    // Up to three blades all stay base; four are split two and two.
    if (mObjs.size() > 3)
        ThinOut(mObjs, mObjsHeight);
    for (const auto& child : mChilds)
        if (child)
            child->ComputeLowLevel();
}

void SkarnOcTreeNode::Print(int depth) const {
    Log::Info("{:{}}center:{} size:{}", "", depth * 2, Describe(mCenter), mSize);
    if (!mObjs.empty()) {
        std::string line = "=>";
        for (const SkarnOcTreeObj& blade : mObjs)
            line += "=" + Describe(blade.GetPositon()) + ";";
        Log::Info("{}", line);
    }
    for (const auto& child : mChilds)
        if (child) {
            Log::Info("{} {}\n{} {}", Describe(mBounds.Min()), Describe(mBounds.Max()), Describe(child->mBounds.Min()),
                      Describe(child->mBounds.Max()));
            child->Print(depth + 1);
        }
}

} // namespace vantor::skarn_grass
