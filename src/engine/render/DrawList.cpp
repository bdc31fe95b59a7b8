/*
 * Collects the draws of one camera, sorts small keys instead of the items themselves, and joins
 * neighbours that can go to the device as one draw. Begin has to come before Add, which measures
 * distances from the eye stored there, and Sort before ForEach, which follows the order of the
 * keys.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/matrix.hpp>

namespace vantor::engine {
namespace {

bool Continues(const DrawItem& run, const DrawItem& next) {
    // A run that starts at sub-mesh 3 with 2 parts is continued only by sub-mesh 5, as 5 - 2 = 3.
    if (run.mesh != next.mesh || run.material != next.material || next.subMesh - run.subMeshCount != run.subMesh)
        return false;
    // The indices must touch too: after a part with first 30 and count 12, the next has to begin
    // at 42.
    const Mesh::SubMesh last = run.mesh->GetSubMesh(next.subMesh - 1);
    return last.count > 0 && last.first + last.count == run.mesh->GetSubMesh(next.subMesh).first &&
           run.properties == next.properties && run.matrix == next.matrix && run.pass == next.pass &&
           run.instances.empty() && next.instances.empty() && run.stencil == next.stencil &&
           run.scissor == next.scissor && run.lightmapIndex == next.lightmapIndex &&
           run.lightmapScaleOffset == next.lightmapScaleOffset;
}

} // namespace

void DrawList::Begin(const Camera& camera) {
    mItems.clear();
    mKeys.clear();
    const Mat4 cameraToWorld = glm::inverse(camera.GetWorldToCamera());
    mEye = cameraToWorld[3];
    mAxis = camera.IsOrthographic() ? std::optional(-Vec3(cameraToWorld[2])) : std::nullopt;
}

void DrawList::Add(const DrawItem& item, const DrawOrder& order) {
    if (!item.mesh || !item.material || item.subMesh < 0)
        return;
    Key key{.sortingLayer = order.sortingLayer, .sortingOrder = order.sortingOrder};
    key.queue = order.queue >= 0 ? order.queue : item.material->GetRenderQueue();
    key.transparent = key.queue > RenderQueue::kLastOpaque;
    // Compared last, so equal draws keep the order in which they were added, although std::sort is
    // not stable.
    key.item = static_cast<std::uint32_t>(mItems.size());
    if (key.transparent) {
        const float distance = mAxis ? glm::dot(order.position - mEye, *mAxis) : glm::distance(order.position, mEye);
        // A NaN would break the ordering that std::sort relies on. Negated, a distance of 20 sorts
        // before one of 5.
        key.nearness = std::isnan(distance) ? 0 : -distance;
    } else {
        key.coat = order.coat;
        key.material = item.material->GetHandle().slot;
        key.mesh = item.mesh->GetHandle().slot;
        key.subMesh = item.subMesh;
    }
    mItems.push_back(item);
    mKeys.push_back(key);
}

void DrawList::Sort() {
    std::sort(mKeys.begin(), mKeys.end());
    std::size_t kept = 0;
    // Compacts the keys in place; `kept` never passes the key being read, so no unread key is
    // overwritten.
    for (const Key& key : mKeys) {
        const Key* run = kept > 0 ? &mKeys[kept - 1] : nullptr;
        if (run && run->transparent == key.transparent && Continues(mItems[run->item], mItems[key.item]))
            mItems[run->item].subMeshCount += mItems[key.item].subMeshCount;
        else
            mKeys[kept++] = key;
    }
    mKeys.resize(kept);
}

} // namespace vantor::engine
