/*
 * Turns the graphics below a canvas into one world-space mesh with a submesh for each batch.
 * `Rebuild` walks the hierarchy depth first through `Visit`, carrying the fade, the mask depth and
 * the clip planes; `Add` prepares each graphic's mesh and appends it to the batch that `FindBatch`
 * picks, and `Finish` strings the batches' indices together. The position of a batch in `mBatches`
 * is also its submesh number, which `GetDraw` relies on. The walk also refills the canvas's list
 * of inner canvases and the list of graphics used for pointer hits.
 */
#include "engine/canvas/CanvasBatcher.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/FindRunning.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/Material.h"

namespace vantor::engine {
namespace {

/// How many batches back a graphic looks for one to join, which keeps a rebuild linear.
constexpr int kLookBack = 16;
/// A mask's graphic covers what is at least this opaque.
constexpr float kMaskCutoff = 0.004f;

// Content under `depth` masks is drawn only where the stencil has counted all of them; outside
// masks there is no test.
StencilState Inside(std::uint8_t depth) {
    return depth == 0 ? StencilState() : StencilState{Comparison::Equal, depth};
}

/// Fills `kept` with what lies on the inner side of the plane.
void Clip(const CanvasMesh& mesh, const Plane& plane, CanvasMesh& kept) {
    // `kept` must not be the same mesh as `mesh`, since it is emptied before the first read.
    kept.Clear();
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        // Cutting a triangle with one plane leaves 0, 3 or 4 corners, so four places are enough. A
        // corner exactly on the plane counts as inside.
        std::array<CanvasVertex, 4> outline;
        std::size_t count = 0;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const CanvasVertex& from = mesh.vertices[mesh.indices[first + corner]];
            const CanvasVertex& to = mesh.vertices[mesh.indices[first + (corner + 1) % 3]];
            const float fromSide = plane.DistanceTo(from.position), toSide = plane.DistanceTo(to.position);
            if (fromSide >= 0)
                outline[count++] = from;
            // Always from the inner end, so that two triangles cut their shared edge at the very same point.
            if (fromSide >= 0 && toSide < 0)
                outline[count++] = Mix(from, to, fromSide / (fromSide - toSide));
            else if (fromSide < 0 && toSide >= 0)
                outline[count++] = Mix(to, from, toSide / (toSide - fromSide));
        }
        kept.AddPolygon({outline.data(), count});
    }
}

} // namespace

void CanvasBatcher::Rebuild(Canvas& canvas) {
    ++CanvasSystem::Stats.batchRebuilds;
    if (!mMesh)
        mMesh = CreateHidden<Mesh>();
    mMesh->Clear();
    // Only the count goes back to zero. The old entries stay in `mBatches`, and `FindBatch` resets
    // each as it is used again.
    mBatchCount = 0;
    mGraphics.clear();
    canvas.mInner.clear();

    const Transform& top = canvas.GetTransform();
    mCanvas = &canvas;
    mRight = top.GetRight();
    mUp = top.GetUp();
    // Starts with the groups above the canvas, which the walk doesn't meet. A group on the
    // canvas's own object is left to `Visit`, or it would count twice.
    Visit(top, top.GetParent() ? CanvasGroup::GetCombined(*top.GetParent()).alpha : 1, 0);
    Finish();
}

void CanvasBatcher::Release() {
    DestroyNow(mMesh);
}

DrawItem CanvasBatcher::GetDraw(int index) const {
    const Batch& batch = mBatches[index];
    DrawItem draw;
    draw.mesh = mMesh.Get();
    draw.material = batch.look.material ? batch.look.material.Get() : &BuiltIn::GetMaterial(BuiltInShader::Interface);
    // Points into `mBatches`, which the next rebuild overwrites.
    draw.properties = &batch.properties;
    draw.subMesh = index;
    draw.stencil = batch.look.stencil;
    return draw;
}

void CanvasBatcher::Visit(const Transform& at, float alpha, std::uint8_t stencilDepth) {
    if (!at.GetSceneObject().IsActiveInHierarchy())
        return;
    // Only a transform whose placement has been read reports its next move.
    at.GetLocalToWorld();

    // An inner canvas that isn't running hides its whole branch. One that overrides sorting is
    // only linked here and batches its branch itself, while any other is walked through as if it
    // were a plain object.
    if (Canvas* inner = at.GetComponent<Canvas>(); inner && &at != &mCanvas->GetTransform()) {
        if (!inner->IsRunning())
            return;
        if (inner->GetOverrideSorting()) {
            inner->mOuter = mCanvas;
            mCanvas->mInner.emplace_back(inner);
            return;
        }
    }
    if (const CanvasGroup* group = FindRunning<CanvasGroup>(at))
        alpha *= group->GetAlpha();

    Graphic* graphic = FindRunning<Graphic>(at);
    // The hierarchy is hardly deeper than a stencil value can count.
    const Mask* mask = graphic && stencilDepth < 255 ? FindRunning<Mask>(at) : nullptr;
    if (graphic) {
        // Recorded even if `Add` then skips it, so a graphic that is fully faded out can still be
        // hit by pointers.
        graphic->mDrawnBy = mCanvas;
        mGraphics.emplace_back(graphic);
        if (!mask || mask->GetShowsGraphic())
            Add(*graphic, alpha, Inside(stencilDepth));
    }
    // Raises the stencil by one where the mask's graphic lies, without drawing colour. For an
    // outermost mask the test is against 0, and the increment after it makes the children test
    // against 1.
    if (mask)
        Add(*graphic, alpha, {Comparison::Equal, stencilDepth++, StencilOp::Increment, false});

    // Added after the object's own graphic, so a `RectMask` clips its children but not itself.
    // Nested ones pile up, and each level drops only the planes it added.
    const std::size_t outerPlanes = mClipPlanes.size();
    if (const RectMask* clip = FindRunning<RectMask>(at))
        AddClipPlanes(clip->GetRectTransform());
    for (const Transform* child : at.GetChildren())
        Visit(*child, alpha, stencilDepth);
    mClipPlanes.resize(outerPlanes);

    // Takes the stencil back down so that later siblings find the old depth. The clip planes are
    // dropped first, which has this draw cut just like the opening one and undo the same pixels.
    if (mask)
        Add(*graphic, alpha, {Comparison::Equal, stencilDepth, StencilOp::Decrement, false});
}

void CanvasBatcher::AddClipPlanes(const RectTransform& rect) {
    const std::array<Vec3, 4> corners = rect.GetWorldCorners();
    // `inwards` points into the rectangle for either winding, because `facing` flips along with
    // the edges. For corners (0,0), (0,1), (1,1), (1,0) `facing` is (0,0,-1), and the first edge
    // gives (1,0,0). The length doesn't matter, as clipping uses only signs and ratios of
    // distances.
    const Vec3 facing = glm::cross(corners[1] - corners[0], corners[3] - corners[0]);
    const bool hasArea = rect.GetSize().x > 0 && rect.GetSize().y > 0 && facing != Vec3();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 inwards = glm::cross(facing, corners[(i + 1) % 4] - corners[i]);
        // Without an area there is no direction to take. A zero normal with offset -1 puts each
        // point at distance -1, so everything inside is clipped away.
        mClipPlanes.push_back(hasArea ? Plane{inwards, -glm::dot(inwards, corners[i])} : Plane{{}, -1});
    }
}

void CanvasBatcher::Add(const Graphic& graphic, float alpha, const StencilState& stencil) {
    // A graphic with a fully transparent tint still works as a mask. A fade of zero skips the mask
    // too, which is harmless because its children inherit that fade.
    if (alpha <= 0 || (graphic.GetTint().a <= 0 && stencil.writeColor))
        return;
    const CanvasMesh& mesh = Prepare(graphic, alpha, !stencil.writeColor);
    if (mesh.indices.empty())
        return;

    std::vector<Vertex>& vertices = mMesh->EditVertices();
    // The graphic's indices count from its own first vertex: if the mesh already holds 40
    // vertices, index 2 becomes 42.
    const auto base = static_cast<VertexIndex>(vertices.size());
    Extent extent;
    for (const CanvasVertex& vertex : mesh.vertices) {
        vertices.push_back({vertex.position, vertex.uv, vertex.color});
        // Measured along the canvas's own axes, so that overlaps are also judged properly on a
        // canvas that is turned in the world.
        const Vec2 onPlane(glm::dot(vertex.position, mRight), glm::dot(vertex.position, mUp));
        extent = {glm::min(extent.min, onPlane), glm::max(extent.max, onPlane)};
    }

    Batch& batch =
        FindBatch({graphic.GetMaterial(), graphic.GetMainTexture(), graphic.GetAlphaTexture(), stencil}, extent);
    batch.extent = {glm::min(batch.extent.min, extent.min), glm::max(batch.extent.max, extent.max)};
    for (const std::uint32_t index : mesh.indices)
        batch.indices.push_back(base + index);
}

const CanvasMesh& CanvasBatcher::Prepare(const Graphic& graphic, float alpha, bool opaque) {
    const Mat4& toWorld = graphic.GetTransform().GetLocalToWorld();
    const Color tint = graphic.GetTint() * Color{1, 1, 1, alpha};
    mPrepared = graphic.GetMesh();
    for (CanvasVertex& vertex : mPrepared.vertices) {
        vertex.position = TransformPoint(toWorld, vertex.position);
        // Tint and fade are left out for mask draws, so fading a group doesn't change the shape
        // that its masks cut.
        if (opaque)
            vertex.color.a = 255;
        else if (tint != kWhite)
            vertex.color = ToColor32(ToColor(vertex.color) * tint);
    }

    for (const Plane& plane : mClipPlanes) {
        const auto isOutside = [&](const CanvasVertex& vertex) { return plane.DistanceTo(vertex.position) < 0; };
        // Most of the cost is avoided when no vertex is outside. Otherwise the clipped result
        // lands in `mSpare`, and the swap makes it the input for the next plane while both buffers
        // keep their memory.
        if (std::any_of(mPrepared.vertices.begin(), mPrepared.vertices.end(), isOutside)) {
            Clip(mPrepared, plane, mSpare);
            std::swap(mPrepared, mSpare);
        }
    }
    return mPrepared;
}

CanvasBatcher::Batch& CanvasBatcher::FindBatch(const Look& look, const Extent& extent) {
    // The stencil changes at its place in the order, and nothing may slip past that.
    const int oldest = look.WritesStencil() ? mBatchCount : std::max(0, mBatchCount - kLookBack);
    // Joining an earlier batch draws the graphic before all batches after it, so the search ends
    // at the first one it overlaps. Boxes that merely touch, such as 0..10 and 10..20, don't
    // overlap. A draw that writes the stencil skips the loop and gets a batch of its own.
    for (int i = mBatchCount - 1; i >= oldest; --i) {
        Batch& batch = mBatches[i];
        if (batch.look == look)
            return batch;
        const bool overlaps = glm::all(glm::lessThan(extent.min, batch.extent.max)) &&
                              glm::all(glm::lessThan(batch.extent.min, extent.max));
        if (overlaps || batch.look.WritesStencil())
            break;
    }

    if (std::ssize(mBatches) == mBatchCount)
        mBatches.emplace_back();
    Batch& batch = mBatches[mBatchCount++];
    batch.look = look;
    batch.extent = {};
    batch.indices.clear();
    return batch;
}

void CanvasBatcher::Finish() {
    static const int mainTexture = PropertyId("_MainTex"), alphaTexture = PropertyId("_AlphaTex"),
                     cutoff = PropertyId("_Cutoff");

    std::vector<VertexIndex>& indices = mMesh->EditIndices();
    mSubMeshes.clear();
    for (Batch& batch : std::span(mBatches).first(mBatchCount)) {
        // Batches with 6 and 12 indices become the ranges (0, 6) and (6, 12), in the order of
        // drawing.
        mSubMeshes.push_back({static_cast<unsigned>(indices.size()), static_cast<unsigned>(batch.indices.size())});
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());

        // The entry may be left from an earlier rebuild, whose textures and cutoff would otherwise
        // carry over.
        batch.properties.Clear();
        if (batch.look.texture)
            batch.properties.SetTexture(mainTexture, batch.look.texture.Get());
        if (batch.look.alphaTexture)
            batch.properties.SetTexture(alphaTexture, batch.look.alphaTexture.Get());
        if (batch.look.WritesStencil())
            batch.properties.SetFloat(cutoff, kMaskCutoff);
    }
    mMesh->SetSubMeshes(mSubMeshes);
}

} // namespace vantor::engine
