/*
 * Lets scripts switch objects on and off, move them between parents, destroy their children and
 * set their layers. The longer overloads build on the shorter ones: the named AddChild finds a
 * parent and then calls the plain one, and SetLayer for a subtree repeats the single-object call.
 * The export function joins such overloads under one script name.
 */
#include "facade/Hierarchy.h"

#include "binding/Exports.h"
#include "facade/Behaviours.h"

namespace vantor {

namespace TransformExtensions {

// Switches the whole object and not just its renderers, so operations that search active objects
// pass over it while it is off.
void SetVisible(Transform& self, bool visible) {
    self.GetSceneObject().SetActive(visible);
}

bool AddChild(Transform& self, Transform& child) {
    child.SetParent(&self, false);
    return true;
}

bool AddChild(Transform& self, Transform& child, std::string_view name) {
    // A model part of that name wins over a descendant at the same path. If neither is found, the
    // child stays where it was.
    Transform* parent = GetPartWithName(self, name);
    if (!parent)
        parent = self.Find(name);
    return parent && AddChild(*parent, child);
}

void ClearAllChild(Transform& self) {
    // Destruction waits for the end of the frame, so the list of children is not cut short during
    // the loop, and code later in the same frame still finds them.
    for (const Transform* child : self.GetChildren())
        Destroy(child->GetSceneObject());
}

int SetLayer(Transform& self, int layer) {
    // Must be read before the new layer is written, or the caller could not restore the old one.
    const int previous = self.GetSceneObject().GetLayer();
    self.GetSceneObject().SetLayer(layer);
    return previous;
}

int SetLayer(Transform& self, int layer, bool changeChildren) {
    const int previous = SetLayer(self, layer);
    // The search includes this object, which gets the same layer twice without harm. Layers that
    // the children had are not reported: with a parent on 0 and a child on 3, the result is 0.
    if (changeChildren)
        WithEach<Transform>(self, engine::Search::All, [&](Transform& below) { SetLayer(below, layer); });
    return previous;
}

} // namespace TransformExtensions

namespace SceneObjectExtensions {

// A null parent moves the object to the top of the hierarchy. With `keepWorld` false the local
// placement stays and the object may jump in the world.
void SetParent(engine::SceneObject& self, engine::Transform* parent, bool keepWorld) {
    self.GetTransform().SetParent(parent, keepWorld);
}

void SetParent(engine::SceneObject& self, engine::SceneObject& parent, bool keepWorld) {
    SetParent(self, &parent.GetTransform(), keepWorld);
}

} // namespace SceneObjectExtensions

void ExportHierarchy(binding::Exports& lua) {
    using binding::Overload;
    using engine::SceneObject;
    using namespace TransformExtensions;
    using SceneObjectExtensions::SetParent;

    // Overload picks one signature for each entry, since the bare address of an overloaded
    // function is ambiguous.
    lua.Extend<Transform>()
        .Method<&SetVisible>("SetVisible")
        .Describe("Switches the object on or off.", "visible")
        .Method<Overload<bool(Transform&, Transform&)>(&AddChild),
                Overload<bool(Transform&, Transform&, std::string_view)>(&AddChild)>("AddChild")
        .Describe("Puts a child below this object, keeping its local placement; below a named model part or path, "
                  "false if there is none.",
                  "child | child, name")
        .Method<&ClearAllChild>("ClearAllChild")
        .Describe("Destroys the children, at the end of the frame.")
        .Method<Overload<int(Transform&, int)>(&SetLayer), Overload<int(Transform&, int, bool)>(&SetLayer)>("SetLayer")
        .Describe("Sets the object's layer, and its children's when asked; gives the layer it had.",
                  "layer | layer, changeChildren")
        .Method<&GetNeastComponentInParent<engine::Component>>("GetNeastComponentInParent")
        .Describe("The nearest component on the object or above it, of any class, or nil.");

    lua.Extend<SceneObject>()
        .Method<Overload<void(SceneObject&, Transform*, bool)>(&SetParent),
                Overload<void(SceneObject&, SceneObject&, bool)>(&SetParent)>("SetParent")
        .Describe("Moves the object below a transform, or an object, or to the top for nil, keeping its world "
                  "placement if asked.",
                  "parent, keepWorldPosition | parent, keepWorldPosition");
}

} // namespace vantor
