/*
 * Finds the outermost layout that a changed rectangle belongs to and works each such layout out
 * once per flush. Add climbs to that root and appends it to one permanent queue, with
 * mLayoutQueued on the root keeping out duplicates. Flush then runs Gather and HandOut over each
 * root's tree, one axis after the other.
 */
#include "engine/canvas/layout/LayoutQueue.h"

#include "base/Permanent.h"
#include "engine/canvas/FindRunning.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutGroup.h"

namespace vantor::engine {
namespace {

std::vector<Ref<RectTransform>>& GetQueue() {
    static auto& queue = MakePermanent<std::vector<Ref<RectTransform>>>();
    return queue;
}

// Children go first, so that a group is measured after the groups nested in it. The walk ends at a
// transform without a running group.
void Gather(const Transform& at, Axis axis) {
    if (LayoutGroup* group = FindRunning<LayoutGroup>(at)) {
        for (const Transform* child : at.GetChildren())
            Gather(*child, axis);
        group->Measure(axis);
    }
}

// The fitter runs before the group, so that the children are arranged within the fitted size.
void HandOut(const Transform& at, Axis axis) {
    if (ContentSizeFitter* fitter = FindRunning<ContentSizeFitter>(at))
        fitter->Fit(axis);
    if (LayoutGroup* group = FindRunning<LayoutGroup>(at)) {
        group->Arrange(axis);
        for (const Transform* child : at.GetChildren())
            HandOut(*child, axis);
    }
}

} // namespace

void LayoutQueue::Add(RectTransform& rect) {
    RectTransform* root = &rect;
    // Stops below the first parent without a running group. With groups on A and its child B, a
    // change to B's child queues A.
    while (root->GetParentRect() && FindRunning<LayoutGroup>(*root->GetParent()))
        root = root->GetParentRect();
    if (root->mLayoutQueued || !(FindRunning<LayoutGroup>(*root) || FindRunning<ContentSizeFitter>(*root)))
        return;
    root->mLayoutQueued = true;
    GetQueue().emplace_back(root);
}

void LayoutQueue::Flush() {
    // The queue grows meanwhile, but only by layouts further down, so this ends. A root counts as queued while it is
    // worked on, which keeps its own results from queueing it again.
    std::vector<Ref<RectTransform>>& queue = GetQueue();
    // Goes by index because an Add during the loop may reallocate the vector.
    for (std::size_t i = 0; i < queue.size(); ++i)
        if (RectTransform* root = queue[i].Get()) {
            for (const Axis axis : {kAxisX, kAxisY}) {
                Gather(*root, axis);
                HandOut(*root, axis);
            }
            root->mLayoutQueued = false;
        }
    queue.clear();
}

} // namespace vantor::engine
