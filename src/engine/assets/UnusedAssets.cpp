/*
 * Finds unused candidates by marking what can be reached, starting from the drawing's settings and
 * from the objects in the table that are not unreached candidates themselves. A reference to any
 * part of a tree counts for the whole tree, which is known by its root. Two candidates that refer
 * only to each other are therefore both returned.
 */
#include "engine/assets/UnusedAssets.h"

#include "engine/render/RenderSystem.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/ObjectTable.h"
#include "engine/world/SceneObject.h"

#include <unordered_set>

namespace vantor::engine {
namespace {

/// The root of the tree that the object is part of; an asset stands for itself.
Object& WholeOf(Object& object) {
    if (const Component* component = Cast<Component>(&object))
        return component->GetTransform().GetRoot().GetSceneObject();
    if (const SceneObject* sceneObject = Cast<SceneObject>(&object))
        return sceneObject->GetTransform().GetRoot().GetSceneObject();
    return object;
}

class Marker final : public FieldVisitor {
public:
    explicit Marker(const std::vector<Ref<Object>>& candidates) {
        for (const Ref<Object>& candidate : candidates)
            mUnreached.insert(candidate.Get());
    }

    bool IsReached(Object& object) const { return !mUnreached.contains(&WholeOf(object)); }

    // VisitReference only queues what it finds, so a long chain of references does not deepen the
    // call stack.
    void MarkFrom(Object& object) {
        object.ListFields(*this);
        while (!mToVisit.empty()) {
            Object* reached = mToVisit.back();
            mToVisit.pop_back();
            if (const SceneObject* root = Cast<SceneObject>(reached))
                root->ForEachComponent<Component>([this](Component& part) { part.ListFields(*this); }, Search::All);
            else
                reached->ListFields(*this);
        }
    }

private:
    // The erase is both test and mark: it succeeds only for the first reference to a candidate, so
    // cycles end. Other objects are not followed from here, since FindUnreferenced goes through
    // them itself.
    void VisitReference(Handle& value, const ClassInfo&) override {
        if (Object* object = Resolve(value); object && mUnreached.erase(&WholeOf(*object)))
            mToVisit.push_back(&WholeOf(*object));
    }

    std::unordered_set<const Object*> mUnreached;
    std::vector<Object*> mToVisit;
};

} // namespace

std::vector<Ref<Object>> FindUnreferenced(const std::vector<Ref<Object>>& candidates) {
    if (candidates.empty())
        return {};
    Marker marker(candidates);
    RenderSystem::ListAssetsInUse(marker);
    // An unreached candidate is skipped, as its references must not count yet. If a later object
    // leads to it, VisitReference queues it then, so the order of the objects does not matter.
    for (const Ref<Object>& object : ObjectTable::Get().FindAll<Object>())
        if (marker.IsReached(*object))
            marker.MarkFrom(*object);
    std::vector<Ref<Object>> unreferenced = candidates;
    std::erase_if(unreferenced, [&](const Ref<Object>& candidate) { return marker.IsReached(*candidate); });
    return unreferenced;
}

} // namespace vantor::engine
