#include "binding/Exports.h"
#include "engine/world/Application.h"
#include "engine/world/Instantiate.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Scenes.h"
#include "engine/world/Screen.h"
#include "engine/world/Time.h"
#include "script/engine/EngineExports.h"

namespace vantor {
namespace {

using namespace engine;

Object& InstantiateAlone(Object& source) {
    return Instantiate(source);
}

Object& InstantiateBelow(Object& source, Transform* parent) {
    return Instantiate(source, parent);
}

/// Scripts mostly hold transforms, so a transform stands for its whole object here.
void DestroyAtEndOfFrame(Object& object) {
    const Transform* transform = Cast<Transform>(&object);
    Destroy(transform ? transform->GetSceneObject() : object);
}

int IsAlive(lua_State* lua) {
    binding::StackGuard stack(lua);
    binding::Push(lua, binding::ToEngineObject(lua, 1) != nullptr);
    return stack.Returns(1);
}

SceneObject& NewSceneObject(std::optional<std::string> name) {
    return SceneObject::Create(std::move(name).value_or(""));
}

Component& AddComponent(SceneObject& object, const ClassInfo& type) {
    return object.AddComponent(type);
}

Component* GetComponent(const SceneObject& object, const ClassInfo& type) {
    return object.GetComponent(type);
}

Component* GetSiblingComponent(const Component& component, const ClassInfo& type) {
    return component.GetSceneObject().GetComponent(type);
}

std::vector<Ref<Component>> GetComponentsInChildren(const SceneObject& object, const ClassInfo& type,
                                                    std::optional<bool> includeInactive) {
    auto found = object.GetComponentsInChildren<Component>(includeInactive == true ? Search::All : Search::Active);
    std::erase_if(found, [&](const Ref<Component>& component) { return !type.accepts(*component); });
    return found;
}

void SetParent(Transform& child, Transform* parent, std::optional<bool> keepWorld) {
    child.SetParent(parent, keepWorld.value_or(true));
}

void LoadScene(std::string name) {
    Scenes::Get().LoadLater(std::move(name));
}

void ExportObjects(binding::Exports& lua) {
    lua.Class<Object>("Engine.Object")
        .Static<&InstantiateAlone, &InstantiateBelow>("Instantiate")
        .Static<&DestroyAtEndOfFrame, &Destroy>("Destroy")
        .Static<&IsAlive>("IsAlive")
        .Property<&Object::GetName, &Object::SetName>("name");

    lua.Class<Asset, Object>("Engine.Asset");

    lua.Class<SceneObject, Object>("Engine.SceneObject")
        .Constructor<&NewSceneObject>()
        .Static<&SceneObject::Find>("Find")
        .Property<&SceneObject::GetTransform>("transform")
        .Property<&SceneObject::GetLayer, &SceneObject::SetLayer>("layer")
        .Property<&SceneObject::GetTag, &SceneObject::SetTag>("tag")
        .Property<&SceneObject::IsActive, &SceneObject::SetActive>("active")
        .Property<&SceneObject::IsStatic, &SceneObject::SetStatic>("isStatic")
        .Property<&SceneObject::IsActiveInHierarchy>("activeInHierarchy")
        .Method<&SceneObject::SetActive>("SetActive")
        .Method<&SceneObject::KeepAcrossScenes>("KeepAcrossScenes")
        .Method<&AddComponent>("AddComponent")
        .Method<&GetComponent>("GetComponent")
        .Method<&GetComponentsInChildren>("GetComponentsInChildren");

    lua.Class<Component, Object>("Engine.Component")
        .Property<&Component::GetSceneObject>("sceneObject")
        .Property<&Component::GetTransform>("transform")
        .Property<&Component::IsEnabled, &Component::SetEnabled>("enabled")
        .Method<&GetSiblingComponent>("GetComponent");

    lua.Class<Transform, Component>("Engine.Transform")
        .Property<&Transform::GetParent, &SetParent>("parent")
        .Property<&Transform::GetChildCount>("childCount")
        .Property<&Transform::GetPosition, &Transform::SetPosition>("position")
        .Property<&Transform::GetLocalPosition, &Transform::SetLocalPosition>("localPosition")
        .Property<&Transform::GetEulerAngles, &Transform::SetEulerAngles>("eulerAngles")
        .Property<&Transform::GetLocalScale, &Transform::SetLocalScale>("localScale")
        .Property<&Transform::GetForward>("forward")
        .Method<&SetParent>("SetParent")
        .Method<&Transform::GetChild>("GetChild")
        .Method<&Transform::Find>("Find")
        .Method<&Transform::GetSiblingIndex>("GetSiblingIndex")
        .Method<&Transform::SetSiblingIndex>("SetSiblingIndex");
}

void ExportApplication(binding::Exports& lua) {
    lua.Class<Application>("Engine.Application")
        .Static<&Application::Quit>("Quit")
        .Static<&LoadScene>("LoadScene")
        .StaticProperty<&Application::GetDataPath>("dataPath")
        .StaticProperty<&Application::GetPackagedPath>("packagedPath")
        .StaticProperty<&Application::GetSavePath>("savePath")
        .Field<&Application::TargetFrameRate>("targetFrameRate");

    lua.Class<Time>("Engine.Time")
        .StaticProperty<&Time::GetTime>("time")
        .StaticProperty<&Time::GetDeltaTime>("deltaTime")
        .StaticProperty<&Time::GetUnscaledTime>("unscaledTime")
        .StaticProperty<&Time::GetUnscaledDeltaTime>("unscaledDeltaTime")
        .StaticProperty<&Time::GetRealTime>("realTime")
        .StaticProperty<&Time::GetFrameCount>("frameCount")
        .StaticProperty<&Time::GetTimeScale, &Time::SetTimeScale>("timeScale");

    lua.Class<Screen>("Engine.Screen")
        .StaticProperty<&Screen::GetWidth>("width")
        .StaticProperty<&Screen::GetHeight>("height");
}

} // namespace

void ExportWorld(binding::Exports& lua) {
    ExportObjects(lua);
    ExportApplication(lua);
}

} // namespace vantor
