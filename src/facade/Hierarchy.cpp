#include "facade/Hierarchy.h"

#include "binding/Exports.h"
#include "facade/Behaviours.h"

namespace vantor {

namespace TransformExtensions {

void SetVisible(Transform& self, bool visible) {
    self.GetSceneObject().SetActive(visible);
}

bool AddChild(Transform& self, Transform& child) {
    child.SetParent(&self, false);
    return true;
}

bool AddChild(Transform& self, Transform& child, std::string_view name) {
    Transform* parent = GetPartWithName(self, name);
    if (!parent)
        parent = self.Find(name);
    return parent && AddChild(*parent, child);
}

void ClearAllChild(Transform& self) {
    for (const Transform* child : self.GetChildren())
        Destroy(child->GetSceneObject());
}

int SetLayer(Transform& self, int layer) {
    const int previous = self.GetSceneObject().GetLayer();
    self.GetSceneObject().SetLayer(layer);
    return previous;
}

int SetLayer(Transform& self, int layer, bool changeChildren) {
    const int previous = SetLayer(self, layer);
    if (changeChildren)
        WithEach<Transform>(self, engine::Search::All, [&](Transform& below) { SetLayer(below, layer); });
    return previous;
}

} // namespace TransformExtensions

namespace SceneObjectExtensions {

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

    lua.Extend<Transform>()
        .Method<&SetVisible>("SetVisible")
        .Method<Overload<bool(Transform&, Transform&)>(&AddChild),
                Overload<bool(Transform&, Transform&, std::string_view)>(&AddChild)>("AddChild")
        .Method<&ClearAllChild>("ClearAllChild")
        .Method<Overload<int(Transform&, int)>(&SetLayer), Overload<int(Transform&, int, bool)>(&SetLayer)>("SetLayer")
        .Method<&GetNeastComponentInParent<engine::Component>>("GetNeastComponentInParent");

    lua.Extend<SceneObject>()
        .Method<Overload<void(SceneObject&, Transform*, bool)>(&SetParent),
                Overload<void(SceneObject&, SceneObject&, bool)>(&SetParent)>("SetParent");
}

} // namespace vantor
