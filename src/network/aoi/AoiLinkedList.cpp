/*
 * Keeps one axis sorted as entities come, move and go. FindLastBelow finds the predecessor and
 * InsertAfter links a column behind it; Add starts from the header, Move from the old left
 * neighbour, so short moves stay cheap.
 */
#include "network/aoi/AoiLinkedList.h"

#include "base/Random.h"

namespace vantor {
namespace {

/// The last node whose value is below `limit`, searched outwards from any node: up the levels and down again.
AoiNode& FindLastBelow(AoiNode& start, std::int64_t limit) {
    const auto isBelow = [limit](const AoiNode* node) { return node && node->Value < limit; };
    AoiNode* at = &start;
    // Ends at the header at the latest, as its value is below every int coordinate.
    while (!isBelow(at))
        at = at->Level[at->Layer - 1].Left;
    while (isBelow(at->Level[at->Layer - 1].Right))
        at = at->Level[at->Layer - 1].Right;
    for (int level = at->Layer - 2; level >= 0; --level)
        while (isBelow(at->Level[level].Right))
            at = at->Level[level].Right;
    return *at;
}

void InsertAfter(AoiNode& predecessor, AoiNode& node) {
    AoiNode* left = &predecessor;
    for (int level = 0; level < node.Layer; ++level) {
        // Walks left to a column tall enough for this level; the header has all of them.
        while (left->Layer <= level)
            left = left->Level[level - 1].Left;
        AoiNode* right = left->Level[level].Right;
        node.Level[level] = {left, right};
        left->Level[level].Right = &node;
        if (right)
            right->Level[level].Left = &node;
    }
}

} // namespace

void AoiLinkedList::Add(AoiNode& node, int coordinate, AoiEntity& entity) {
    node = {coordinate, &entity, 1};
    while (node.Layer < AoiNode::kMaxLayer && RandomInt(0, 2) == 0)
        ++node.Layer;
    InsertAfter(FindLastBelow(mHeader, coordinate), node);
}

void AoiLinkedList::Move(AoiNode& node, int coordinate) {
    const auto [left, right] = node.Level[0];
    const bool rightwards = coordinate > node.Value;
    node.Value = coordinate;
    // Still in order between its neighbours, so no relinking.
    if (rightwards ? !right || right->Value >= coordinate : left->Value <= coordinate)
        return;
    Remove(node);
    // Moving 5 to 8 past a 7 searches below 8 and lands before an 8; moving 8 to 3 searches below
    // 4 and lands after a 3.
    InsertAfter(FindLastBelow(*left, rightwards ? node.Value : node.Value + 1), node);
}

void AoiLinkedList::Remove(AoiNode& node) {
    for (int level = 0; level < node.Layer; ++level) {
        const auto [left, right] = node.Level[level];
        // The left side is never null, since the header stands on every level.
        left->Level[level].Right = right;
        if (right)
            right->Level[level].Left = left;
    }
}

} // namespace vantor
