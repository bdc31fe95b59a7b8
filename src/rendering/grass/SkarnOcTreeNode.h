#pragma once

#include "base/Geometry.h"
#include "rendering/grass/SkarnOcTreeObj.h"

#include <array>
#include <memory>
#include <vector>

namespace vantor::skarn_grass {

/// One cube of the grass octree. It owns its blades and the cubes inside it.
///
/// The queries append to the caller's buffer, depth first and in slot order. They test cubes, never single blades.
/// Pointers that they hand out last until the tree is changed.
class SkarnOcTreeNode {
public:
    using Blades = std::vector<SkarnOcTreeObj>;

    static constexpr int kLeafSize = 4;
    /// No cube reaches further from the origin, so its arithmetic fits an int and a tree is at most 29 cubes deep.
    static constexpr int kReach = 1 << 30;

    /// From a cube's centre towards that of a slot. Bit 2 is the upper half in y, bit 1 in x, bit 0 in z.
    static glm::ivec3 CenterOffset(int slot) { return {slot & 2 ? 1 : -1, slot & 4 ? 1 : -1, slot & 1 ? 1 : -1}; }

    /// Throws Error unless the edge is 4 times a power of two and the cube lies within reach.
    SkarnOcTreeNode(const glm::dvec3& center, double size);

    const Bounds& GetBounds() const { return mBounds; }
    const glm::ivec3& GetCenter() const { return mCenter; }
    int GetSize() const { return mSize; }
    /// Faces included.
    bool IsContain(const Vec3& point) const;

    /// Null for an empty slot.
    SkarnOcTreeNode* GetChild(int slot) const { return mChilds.at(slot).get(); }
    /// Throws Error for a slot outside 0..7, or a child whose edge is not half of this one's.
    void SetChild(int slot, std::unique_ptr<SkarnOcTreeNode> child);

    /// The base blades are drawn at every density, the high-level ones only at full density.
    const Blades& GetObjs() const { return mObjs; }
    const Blades& GetObjsHeight() const { return mObjsHeight; }
    void Add(const SkarnOcTreeObj& blade) { mObjs.push_back(blade); }
    void AddHighLevel(const SkarnOcTreeObj& blade) { mObjsHeight.push_back(blade); }
    /// Adds the blade to the leaf below that holds the point, making the cubes on the way.
    void AddChild(const Vec3& point, const SkarnOcTreeObj& blade);

    /// The query for drawing.
    void GetInBounds(bool fullDensity, const Frustum& frustum, std::vector<Mat4>& transforms) const;

    // These count base blades only. The volume is a Frustum or Bounds.
    template <class Volume>
    void GetInBounds(const Volume& volume, std::vector<const SkarnOcTreeNode*>& nodes) const {
        ForEachIn(volume, [&](const SkarnOcTreeNode& node) {
            if (!node.mObjs.empty())
                nodes.push_back(&node);
        });
    }
    template <class Volume>
    void GetInBounds(const Volume& volume, std::vector<const SkarnOcTreeObj*>& blades) const {
        ForEachIn(volume, [&](const SkarnOcTreeNode& node) {
            for (const SkarnOcTreeObj& blade : node.mObjs)
                blades.push_back(&blade);
        });
    }
    void GetAll(std::vector<Mat4>& transforms) const;

    /// Widens the corners to take in every leaf.
    void GetArea(Vec3& min, Vec3& max) const;

    /// Drops the leaves without base blades and the branches that this empties. True if no slot is left.
    bool ClearUnused();

    /// Makes the most crowded half of each cube's blades high-level. Quadratic in the blades of a cube.
    void ComputeLowLevel();

    /// Logs the subtree, indented by its depth.
    void Print(int depth) const;
    /// Draws guides into the active view, at once: green leaves and red base blades.
    void Draw() const;

private:
    struct Everywhere {
        bool Intersects(const Bounds&) const { return true; }
    };

    template <class Function>
    void ForEach(const Function& function) const {
        ForEachIn(Everywhere(), function);
    }

    template <class Volume, class Function>
    void ForEachIn(const Volume& volume, const Function& function) const {
        if (!volume.Intersects(mBounds))
            return;
        function(*this);
        for (const auto& child : mChilds)
            if (child)
                child->ForEachIn(volume, function);
    }

    Bounds mBounds;
    std::array<std::unique_ptr<SkarnOcTreeNode>, 8> mChilds;
    glm::ivec3 mCenter;
    int mSize = 0;
    Blades mObjs;
    Blades mObjsHeight;
};

} // namespace vantor::skarn_grass
