/*
 * Builds trees of scene objects while they are still in the Building stage, then hands them over
 * whole. Only roots are kept in mRoots; children hang from their parent's transform, so a walk
 * down from the roots reaches them. The calls go in order: AddObject and AddComponent, the fields,
 * Complete, then one of the two finishing calls. Either one empties mRoots, which leaves the
 * destructor nothing to destroy.
 */
#include "engine/world/TreeBuilder.h"

namespace vantor::engine {

TreeBuilder::~TreeBuilder() {
    for (Ref<SceneObject>& root : mRoots)
        DestroyNow(root);
}

SceneObject& TreeBuilder::AddObject(std::string name, SceneObject* parent) {
    if (parent)
        return SceneObject::Create(std::move(name), &parent->GetTransform());
    return *mRoots.emplace_back(SceneObject::Make(std::move(name), SceneObject::Stage::Building));
}

Component& TreeBuilder::AddComponent(SceneObject& object, const ClassInfo& type, bool enabled) {
    Component& component = object.Attach(type);
    component.SetEnabled(enabled);
    return component;
}

void TreeBuilder::Complete() {
    // Both passes finish for one root before the next begins. Within a tree, OnAttach has reached
    // the components before the first OnFieldsSet is sent.
    for (const Ref<SceneObject>& root : mRoots) {
        root->ForEachComponent<Component>([](Component& component) { component.OnAttach(); }, Search::All);
        root->ForEachComponent<Component>(
            [](Component& component) {
                // A scene object is no component, so its transform stands in for it: the object
                // hears just before the transform does.
                if (Is<Transform>(component))
                    component.GetSceneObject().OnFieldsSet();
                component.OnFieldsSet();
            },
            Search::All);
    }
}

void TreeBuilder::SetStage(SceneObject::Stage stage) {
    for (const Ref<SceneObject>& root : mRoots)
        root->ForEachComponent<Transform>([&](Transform& at) { at.GetSceneObject().mStage = stage; }, Search::All);
}

void TreeBuilder::FinishInScene(Transform* parent) {
    SetStage(SceneObject::Stage::InScene);
    if (parent)
        for (const Ref<SceneObject>& root : mRoots)
            root->GetTransform().SetParent(parent, false);
    // The list is emptied before SyncActive runs, so nothing that it sets off finds these roots
    // still owned here. A root may be gone by its turn, hence the check.
    for (const Ref<SceneObject>& root : std::exchange(mRoots, {}))
        if (root)
            root->SyncActive();
}

void TreeBuilder::FinishAsTemplates() {
    SetStage(SceneObject::Stage::Template);
    mRoots.clear();
}

} // namespace vantor::engine
