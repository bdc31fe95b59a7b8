/*
 * Grows the octree from its root and hands queries and upkeep to the nodes, where an empty tree
 * does nothing. AddObj makes the first cube or has CreateRoot enlarge the root, and only then
 * passes the blade down.
 */
#include "rendering/grass/SkarnOcTree.h"

#include "base/Error.h"

#include <limits>

namespace vantor::skarn_grass {

// With a size of 16, 37 becomes 32 and -37 becomes -32.
glm::dvec3 SkarnOcTree::GetBlockCenter(const Vec3& point, int size) {
    return glm::trunc(glm::dvec3(point) / double(size)) * double(size);
}

void SkarnOcTree::AddObj(const SkarnOcTreeObj& blade) {
    const Vec3 position = blade.GetPositon();
    if (!IsFinite(position))
        throw Error("a blade of grass needs a finite position");
    if (mRoot)
        CreateRoot(position);
    else
        mRoot = std::make_unique<SkarnOcTreeNode>(GetBlockCenter(position, MIN_BLOCK_SIZW), MIN_BLOCK_SIZW);
    mRoot->AddChild(position, blade);
}

// Does nothing if the root already holds the point. Otherwise each new cube is twice as large and
// leans towards the point. Along one axis, a root at 0 of size 16 and a point at -20 give a centre
// of -8 and a size of 32, from -24 to 8, with the old root as the upper half.
void SkarnOcTree::CreateRoot(const Vec3& point) {
    // All the larger cubes are made before any is linked, since making one throws when the point is out of reach.
    std::vector<std::pair<std::unique_ptr<SkarnOcTreeNode>, int>> larger;
    for (const SkarnOcTreeNode* top = mRoot.get(); !top->IsContain(point); top = larger.back().first.get()) {
        const glm::dvec3 center = top->GetCenter();
        const glm::bvec3 upper = glm::lessThan(glm::dvec3(point), center);
        const int slot = upper.y << 2 | upper.x << 1 | static_cast<int>(upper.z);
        const glm::dvec3 offset = SkarnOcTreeNode::CenterOffset(slot) * (top->GetSize() / 2);
        larger.emplace_back(std::make_unique<SkarnOcTreeNode>(center - offset, 2.0 * top->GetSize()), slot);
    }
    // Goes from small to large, each cube taking the root so far as its child.
    for (auto& [node, slot] : larger) {
        node->SetChild(slot, std::move(mRoot));
        mRoot = std::move(node);
    }
}

int SkarnOcTree::GetNewId() {
    // Tested before counting, so the counter cannot overflow.
    if (mIdCount == std::numeric_limits<int>::max())
        throw Error("the grass tree has run out of ids");
    SetDirty();
    return mIdCount++;
}

void SkarnOcTree::GetAll(std::vector<Mat4>& transforms) const {
    if (mRoot)
        mRoot->GetAll(transforms);
}

void SkarnOcTree::GetArea(Vec3& min, Vec3& max) const {
    // Starts inside out, so that the first leaf sets both corners.
    min = Vec3(mRoot ? std::numeric_limits<float>::max() : 0);
    max = -min;
    if (mRoot)
        mRoot->GetArea(min, max);
}

void SkarnOcTree::ClearUnused() {
    if (mRoot)
        mRoot->ClearUnused();
}

void SkarnOcTree::ComputeLowLevel() {
    if (mRoot)
        mRoot->ComputeLowLevel();
}

void SkarnOcTree::Print() const {
    if (mRoot)
        mRoot->Print(0);
}

void SkarnOcTree::Draw() const {
    if (mRoot)
        mRoot->Draw();
}

} // namespace vantor::skarn_grass
