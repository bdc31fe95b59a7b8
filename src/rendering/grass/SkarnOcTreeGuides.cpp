/*
 * Draws the tree as coloured lines for authoring: a green cube for each leaf and a red sphere for
 * each blade. Draw collects them all in one temporary mesh, draws it at once and destroys it.
 */
#include "engine/render/BuiltIn.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "rendering/grass/SkarnOcTreeNode.h"

namespace vantor::skarn_grass {

using namespace engine;

namespace {

void AddLine(Mesh& lines, const Vec3& from, const Vec3& to, Color32 color) {
    for (const Vec3& end : {from, to}) {
        // The index is taken before the vertex is added, so it is that vertex's place.
        lines.EditIndices().push_back(static_cast<VertexIndex>(lines.GetVertices().size()));
        lines.EditVertices().push_back({.position = end, .color = color});
    }
}

void AddWireCube(Mesh& lines, const Bounds& cube, Color32 color) {
    const auto corner = [&](int slot) {
        return cube.center + cube.extents * Vec3(SkarnOcTreeNode::CenterOffset(slot));
    };
    // Corners joined by an edge differ in one bit of their slot. Starting only where the bit is
    // set draws each of the 12 edges once: slot 5 goes to 4 and 1.
    for (int slot = 0; slot < 8; ++slot)
        for (const int axis : {1, 2, 4})
            if (slot & axis)
                AddLine(lines, corner(slot), corner(slot ^ axis), color);
}

// Three circles, one about each axis, of 12 chords each: 36 lines a sphere. Each spoke must be at
// right angles to its axis.
void AddWireSphere(Mesh& lines, const Vec3& center, float radius, Color32 color) {
    constexpr float kArc = 30;
    for (const auto& [axis, spoke] : {std::pair(kUp, kRight), std::pair(kRight, kForward), std::pair(kForward, kUp)})
        for (float angle = 0; angle < 360; angle += kArc)
            AddLine(lines, center + AngleAxis(angle, axis) * spoke * radius,
                    center + AngleAxis(angle + kArc, axis) * spoke * radius, color);
}

} // namespace

void SkarnOcTreeNode::Draw() const {
    Mesh& lines = CreateHidden<Mesh>();
    lines.SetTopology(Topology::Lines);
    ForEach([&](const SkarnOcTreeNode& node) {
        if (node.mSize == kLeafSize)
            AddWireCube(lines, node.mBounds, {0, 255, 0, 255});
        for (const SkarnOcTreeObj& blade : node.mObjs)
            AddWireSphere(lines, blade.GetPositon(), 0.2f, {255, 0, 0, 255});
    });
    Graphics::DrawMeshNow(lines, Mat4(1), BuiltIn::GetMaterial(BuiltInShader::Unlit));
    DestroyNow(lines);
}

} // namespace vantor::skarn_grass
