#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace vantor {

struct AoiEntity;

/// An entity's place on one axis: its whole column of the skip list, held inside the entity so that nothing is
/// allocated for it.
struct AoiNode {
    static constexpr int kMaxLayer = 8;

    struct Links {
        AoiNode* Left = nullptr;
        AoiNode* Right = nullptr;
    };

    /// The coordinate.
    std::int64_t Value = 0;
    /// Null in the header.
    AoiEntity* Entity = nullptr;
    /// How many levels the column stands in.
    int Layer = 0;
    /// The neighbours on each of them, the bottom one first.
    std::array<Links, kMaxLayer> Level;
};

/// One axis of the zone: a doubly linked skip list in ascending order, which does not own its nodes. The bottom
/// level holds them all, and begins with a header that lies below every coordinate.
class AoiLinkedList {
public:
    AoiLinkedList() = default;
    AoiLinkedList(const AoiLinkedList&) = delete;
    AoiLinkedList& operator=(const AoiLinkedList&) = delete;

    /// The node goes before those of equal value.
    void Add(AoiNode& node, int coordinate, AoiEntity& entity);
    /// The node stops short of those of equal value. Costs the logarithm of the number of nodes passed.
    static void Move(AoiNode& node, int coordinate);
    static void Remove(AoiNode& node);

private:
    AoiNode mHeader{std::numeric_limits<std::int64_t>::min(), nullptr, AoiNode::kMaxLayer};
};

} // namespace vantor
