/*
 * Keeps the draws queued for cameras and offers them to a camera's DrawList. mCount, not the size
 * of the vector, tells which entries are in use.
 */
#include "engine/render/DrawQueue.h"

#include "base/Permanent.h"
#include "engine/render/DrawList.h"

namespace vantor::engine {

DrawQueue& DrawQueue::Get() {
    static auto& queue = MakePermanent<DrawQueue>();
    return queue;
}

DrawQueue::Entry& DrawQueue::Add() {
    if (mCount == mEntries.size())
        mEntries.emplace_back();
    // A reused entry still holds its former values, and a later Add may move it.
    return mEntries[mCount++];
}

void DrawQueue::Collect(const Camera& camera, DrawList& draws) const {
    for (const Entry& entry : std::span(mEntries).first(mCount)) {
        // An entry whose chosen camera is gone matches no camera, unlike one with none set.
        if (!camera.ShowsLayer(entry.layer) || (entry.camera && entry.camera->Get() != &camera))
            continue;
        DrawItem item{.mesh = entry.mesh.Get(), .material = entry.material.Get()};
        // Points into the entry, which must therefore stay unchanged until the list is drawn.
        item.properties = &entry.properties;
        item.subMesh = entry.subMesh;
        if (entry.instanced)
            item.instances = entry.matrices;
        else
            item.matrix = entry.matrices[0];
        draws.Add(item, {.position = entry.matrices[0][3]});
    }
}

} // namespace vantor::engine
