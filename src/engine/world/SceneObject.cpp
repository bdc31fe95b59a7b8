/*
 * Creates scene objects, finds them, keeps their components and works out whether they are active.
 * Make gives an object its transform, which is the first of its components and links it to parent
 * and children. Changes to the active state go through SyncActive, which first updates the flags
 * of the subtree and then has the components follow. Destruction enters by DestroyNow, which calls
 * TearDown to take components, descendants and finally the transform along.
 */
#include "engine/world/SceneObject.h"

#include "base/Error.h"
#include "base/Permanent.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Guarded.h"
#include "engine/world/ObjectTable.h"

namespace vantor::engine {
namespace {

// Shared by all snapshots, one behind the other: after an outer one of 3 handles, a nested one
// starts at index 3 and cuts the stack back to 3 when it ends. They must end in reverse order.
std::vector<Handle>& SnapshotStack() {
    static auto& stack = MakePermanent<std::vector<Handle>>();
    return stack;
}

// Without `below` only this object's components count, active or not. Search::Active skips an
// inactive object with its whole subtree.
void Collect(const SceneObject& object, bool (*accepts)(const Object&), std::optional<Search> below) {
    if (below == Search::Active && !object.IsActiveInHierarchy())
        return;
    for (const Component* component : object.GetComponents())
        if (accepts(*component))
            SnapshotStack().push_back(component->GetHandle());
    if (below)
        for (const Transform* child : object.GetTransform().GetChildren())
            Collect(child->GetSceneObject(), accepts, below);
}

bool IsFindable(const SceneObject& object) {
    return object.IsActiveInHierarchy() && !object.IsHidden();
}

[[noreturn]] void ThrowBadLayer(int layer) {
    throw Error("layer {} is outside 0 to 31", layer);
}

} // namespace

SceneObject::Snapshot::Snapshot(const SceneObject& object, bool (*accepts)(const Object&), std::optional<Search> below)
    : mFirst(SnapshotStack().size()) {
    Collect(object, accepts, below);
    mCount = SnapshotStack().size() - mFirst;
}

SceneObject::Snapshot::~Snapshot() {
    SnapshotStack().resize(mFirst);
}

Object* SceneObject::Snapshot::Get(std::size_t index) const {
    // Null for a component destroyed since the snapshot was taken.
    return Resolve(SnapshotStack()[mFirst + index]);
}

SceneObject& SceneObject::Make(std::string name, Stage stage) {
    auto& object =
        static_cast<SceneObject&>(detail::Adopt(std::unique_ptr<Object>(new SceneObject()), ClassOf<SceneObject>()));
    object.SetName(std::move(name));
    object.mStage = stage;
    // mTransform is still null here, so Attach adds the transform as the first entry of
    // mComponents, where ReplaceTransform expects it.
    object.mTransform = static_cast<Transform*>(&object.Attach(ClassOf<Transform>()));
    return object;
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    SceneObject& object = Make(std::move(name), parent ? parent->GetSceneObject().mStage : Stage::InScene);
    try {
        object.mTransform->SetParent(parent, false);
    } catch (const Error&) {
        // The table owns the object by now, so it would stay there if the error just passed
        // through.
        DestroyNow(object);
        throw;
    }
    object.SyncActive();
    return object;
}

SceneObject* SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view below = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const Ref<SceneObject>& object : ObjectTable::Get().FindAll<SceneObject>()) {
        // The first name may match an object at any depth. If the object found is hidden or
        // inactive, the search goes on.
        const Transform* found = object->GetName() == path.substr(0, slash) ? object->mTransform->Find(below) : nullptr;
        if (found && IsFindable(found->GetSceneObject()))
            return &found->GetSceneObject();
    }
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    for (const Ref<SceneObject>& object : ObjectTable::Get().FindAll<SceneObject>())
        if (object->mTag == tag && IsFindable(*object))
            return object.Get();
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    mActive = active;
    SyncActive();
}

void SceneObject::SyncActive() {
    // The flags of the subtree are settled before a component follows them. Search::All, since
    // objects that just became inactive must be reached too.
    if (UpdateActiveFlags())
        ForEachComponent<Component>([](Component& component) { component.SyncRunning(); }, Search::All);
}

bool SceneObject::UpdateActiveFlags() {
    const Transform* parent = mTransform->GetParent();
    const bool active =
        mActive && mStage == Stage::InScene && !IsDying() && (!parent || parent->GetSceneObject().mActiveInHierarchy);
    // Children depend on this object only through this flag, so an unchanged flag ends the walk.
    if (std::exchange(mActiveInHierarchy, active) == active)
        return false;
    for (const Transform* child : mTransform->GetChildren())
        child->GetSceneObject().UpdateActiveFlags();
    return true;
}

void SceneObject::Notify(void (Component::*notification)(), std::optional<Search> below) const {
    const auto tell = [&](Component& component) {
        // Asked at the moment of the call, as an earlier component's notification may have stopped
        // this one.
        if (component.IsRunning())
            Guarded(component, [&] { (component.*notification)(); });
    };
    ForEachComponent<Component>(tell, below);
}

void SceneObject::SetLayer(int layer) {
    if (!MaskOf(layer))
        ThrowBadLayer(layer);
    if (std::exchange(mLayer, layer) != layer)
        Notify(&Component::OnLayerChanged);
}

Component& SceneObject::AddComponent(const ClassInfo& type) {
    if (IsDying())
        throw Error("cannot add a {} to '{}', which is being destroyed", type.name, GetName());
    // Attach may return the transform that was there already, which is then left alone. A
    // replacement differs from `before` and gets OnAttach.
    const Transform* const before = mTransform;
    Component& component = Attach(type);
    if (&component != before) {
        component.OnAttach();
        component.SyncRunning();
    }
    return component;
}

Component& SceneObject::Attach(const ClassInfo& type) {
    if (mTransform && type.make && type.accepts(*mTransform))
        return *mTransform;
    std::unique_ptr<Object> made = type.make ? type.make() : nullptr;
    // Null covers both a class without `make` and one that is no component.
    if (!dynamic_cast<Component*>(made.get()))
        throw Error("{} cannot be added as a component", type.name);
    if (mTransform && dynamic_cast<Transform*>(made.get()))
        return ReplaceTransform(std::move(made), type);

    auto& component = static_cast<Component&>(detail::Adopt(std::move(made), type));
    component.mSceneObject = this;
    mComponents.push_back(&component);
    return component;
}

Component& SceneObject::ReplaceTransform(std::unique_ptr<Object> replacement, const ClassInfo& type) {
    Transform& old = *mTransform;
    // The old transform stays in memory until the frame ends, so TakeOver can still read it, while
    // references to it now name the new one.
    mTransform = static_cast<Transform*>(&ObjectTable::Get().Replace(old, std::move(replacement), type));
    mTransform->mSceneObject = this;
    mComponents.front() = mTransform;
    mTransform->TakeOver(old);
    old.SyncRunning();
    return *mTransform;
}

Component* SceneObject::GetComponent(const ClassInfo& type) const {
    for (Component* component : mComponents)
        if (type.accepts(*component))
            return component;
    return nullptr;
}

void SceneObject::TearDown() {
    // DestroyNow has set mDying, so this switches the subtree off before TearDown destroys any
    // part of it.
    SyncActive();
    ForEachComponent<Component>([&](Component& component) {
        if (&component != mTransform)
            DestroyNow(component);
    });
    while (!mTransform->GetChildren().empty()) {
        Transform& child = *mTransform->GetChildren().back();
        DestroyNow(child.GetSceneObject());
        child.Unlink(); // Still linked if its own destruction is what led here.
    }
    DestroyNow(*mTransform);
}

void SceneObject::ListFields(FieldVisitor& fields) {
    fields("active", mActive);
    fields("layer", mLayer);
    fields("tag", mTag);
    fields("static", mStatic);
}

void SceneObject::OnFieldsSet() {
    // A layer of 40 is named in the error, but the field is left at 0.
    if (!MaskOf(mLayer))
        ThrowBadLayer(std::exchange(mLayer, 0));
    SyncActive();
}

} // namespace vantor::engine
