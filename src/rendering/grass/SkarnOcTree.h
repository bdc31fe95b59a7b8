#pragma once

#include "rendering/grass/SkarnOcTreeNode.h"

namespace vantor::skarn_grass {

/// The blades of a map's grass, in a sparse octree of integer-aligned cubes. It is built and split while authoring;
/// a running game only queries it. An operation that throws Error leaves the tree as it was.
class SkarnOcTree {
public:
    static constexpr int MIN_BLOCK_SIZW = SkarnOcTreeNode::kLeafSize;

    /// The point with each coordinate rounded toward zero to a multiple of `size`.
    static glm::dvec3 GetBlockCenter(const Vec3& point, int size);

    /// Null for an empty tree.
    const SkarnOcTreeNode* GetRoot() const { return mRoot.get(); }

    /// Throws Error for a position that is not finite or is too far out for the cubes.
    void AddObj(const SkarnOcTreeObj& blade);
    /// Does nothing: a tree is built by adding only.
    void Remove(const SkarnOcTreeObj& /*blade*/) {}

    int GetIdCount() const { return mIdCount; }
    int GetNewId();
    void SetDirty() { mIsDirty = true; }
    bool IsDirty() const { return mIsDirty; }
    void ResetDirty() { mIsDirty = false; }

    /// Any of the node's forms. A caller that keeps its buffer stops allocating once it is large enough.
    template <class... Arguments>
    void GetInBounds(Arguments&&... arguments) const {
        if (mRoot)
            mRoot->GetInBounds(arguments...);
    }
    void GetAll(std::vector<Mat4>& transforms) const;
    /// The box around all leaves; zeros for an empty tree.
    void GetArea(Vec3& min, Vec3& max) const;

    void ClearUnused();
    void ComputeLowLevel();

    /// The text that authoring tools exchange.
    std::string SaveToXml() const;
    /// Throws Error for bad text. A text without cubes leaves the root alone.
    void LoadFromXML(std::string_view text);

    void Print() const;
    void Draw() const;

private:
    /// Doubles the root towards the point until it holds it.
    void CreateRoot(const Vec3& point);

    int mIdCount = 0;
    std::unique_ptr<SkarnOcTreeNode> mRoot;
    bool mIsDirty = false;
};

} // namespace vantor::skarn_grass
