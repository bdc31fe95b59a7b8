#include "engine/canvas/events/Raycaster.h"

#include "base/Permanent.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/render/Camera.h"

#include <tuple>

namespace vantor::engine {
namespace {

LiveList<Raycaster>& GetRunning() {
    static auto& running = MakePermanent<LiveList<Raycaster>>();
    return running;
}

/// Greater is nearer to the player.
auto RankOf(const PointerHit& hit) {
    const float cameraDepth = hit.camera ? hit.camera->GetDepth() : std::numeric_limits<float>::infinity();
    return std::tuple(cameraDepth, hit.sortingLayer, hit.sortingOrder, -hit.distance, hit.drawIndex);
}

} // namespace

void Raycaster::RaycastAll(Vec2 screenPoint, std::vector<PointerHit>& hits) {
    hits.clear();
    CanvasSystem::Raycast(screenPoint, hits);
    GetRunning().ForEach([&](Raycaster& raycaster) { raycaster.Raycast(screenPoint, hits); });
    // What lies at no distance that can be compared has no place in the order.
    std::erase_if(hits, [](const PointerHit& hit) { return std::isnan(hit.distance); });
    std::sort(hits.begin(), hits.end(), [](const PointerHit& a, const PointerHit& b) { return RankOf(a) > RankOf(b); });
}

void Raycaster::OnEnable() {
    GetRunning().Add(*this, mEntry);
}

void Raycaster::OnDisable() {
    GetRunning().Remove(mEntry);
}

} // namespace vantor::engine
