/*
 * Registers the foundation of the script interface: engine objects, scene objects, components and
 * transforms, then the application, its clocks and the screen. ExportWorld is the entry point and
 * runs the two export functions in turn. The wrappers before them reshape C++ calls for scripts: a
 * class arrives as a run-time ClassInfo, omitted arguments get defaults, and a transform can stand
 * for its object. Plain destruction and scene loading take effect at the end of the frame, so a
 * script goes on running with the old objects until then.
 */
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

// This and InstantiateBelow give the binding one function for each number of arguments; both are
// registered under the script name Instantiate.
Object& InstantiateAlone(Object& source) {
    return Instantiate(source);
}

// The source is a reference and has to be an object, while the parent is a pointer.
Object& InstantiateBelow(Object& source, Transform* parent) {
    return Instantiate(source, parent);
}

/// Scripts mostly hold transforms, so a transform stands for its whole object here.
void DestroyAtEndOfFrame(Object& object) {
    // The cast gives null for anything but a transform. Passing a renderer thus destroys that
    // component alone, while passing a transform takes the whole scene object.
    const Transform* transform = Cast<Transform>(&object);
    // This redirection belongs to the form without a delay. The delayed form binds Destroy itself,
    // so a script that holds a transform passes its sceneObject there.
    Destroy(transform ? transform->GetSceneObject() : object);
}

// Works on the raw Lua state and looks up the value at index 1 itself, instead of taking an Object
// reference, so that a value with no live object behind it can be asked about and gives false.
int IsAlive(lua_State* lua) {
    binding::StackGuard stack(lua);
    binding::Push(lua, binding::ToEngineObject(lua, 1) != nullptr);
    // One value, the boolean just pushed, is the function's result.
    return stack.Returns(1);
}

// Without a name the object gets an empty one. Moving the optional lets value_or take the string
// out of it instead of copying it.
SceneObject& NewSceneObject(std::optional<std::string> name) {
    return SceneObject::Create(std::move(name).value_or(""));
}

// The class is a run-time argument because a script cannot supply a C++ template argument. The
// result is a reference, so there is no nil case here, unlike GetComponent, whose pointer is null
// when nothing matches.
Component& AddComponent(SceneObject& object, const ClassInfo& type) {
    return object.AddComponent(type);
}

Component* GetComponent(const SceneObject& object, const ClassInfo& type) {
    return object.GetComponent(type);
}

// The search covers the whole object, so the component that was asked can itself be the answer.
Component* GetSiblingComponent(const Component& component, const ClassInfo& type) {
    return component.GetSceneObject().GetComponent(type);
}

std::vector<Ref<Component>> GetComponentsInChildren(const SceneObject& object, const ClassInfo& type,
                                                    std::optional<bool> includeInactive) {
    // Comparing the optional with true treats both an omitted argument and false as a search of
    // active objects; an explicit true is needed for Search::All.
    auto found = object.GetComponentsInChildren<Component>(includeInactive == true ? Search::All : Search::Active);
    // The search above collects components of every class, since its template argument is the
    // base, and this drops those that the requested class does not accept. Of ten components with
    // three renderers, asking for Renderer leaves three, in the order found. The cost follows the
    // ten, not the three.
    std::erase_if(found, [&](const Ref<Component>& component) { return !type.accepts(*component); });
    return found;
}

// Serves both the parent property and the SetParent method. An assignment supplies no keepWorld,
// so it becomes true: a child at x = 5 in the world, put below an unturned, unscaled parent at x =
// 3, gets the local x of 2.
void SetParent(Transform& child, Transform* parent, std::optional<bool> keepWorld) {
    child.SetParent(parent, keepWorld.value_or(true));
}

// Hands the name to LoadLater and returns, so the calling script carries on in the current scene.
void LoadScene(std::string name) {
    Scenes::Get().LoadLater(std::move(name));
}

void ExportObjects(binding::Exports& lua) {
    // Instantiate and Destroy each bind two functions under one name, and their argument texts
    // separate the two forms with a bar.
    lua.Class<Object>("Engine.Object")
        .DescribeClass("Anything the engine owns and scripts hold: scene objects, their components and assets.")
        .Static<&InstantiateAlone, &InstantiateBelow>("Instantiate")
        .Describe("Copies an object with everything below it, at the top of the scene or below a parent.",
                  "source | source, parent")
        .Static<&DestroyAtEndOfFrame, &Destroy>("Destroy")
        .Describe("Destroys the object at the end of the frame, a transform standing for its scene object; or once a "
                  "delay in seconds has passed, though a transform given then only logs a warning.",
                  "object | object, seconds")
        .Static<&IsAlive>("IsAlive")
        .Describe("Whether the value is an engine object that has not been destroyed.", "value")
        .Property<&Object::GetName, &Object::SetName>("name")
        .Describe("The object's name.");

    lua.Class<Asset, Object>("Engine.Asset")
        .DescribeClass("An object loaded from a bundle or built in, shared by whatever uses it.");

    // An object with active true below a switched-off parent still reads active as true, but
    // activeInHierarchy as false. SetActive is bound twice, as the setter of active and as a
    // method, with the same effect. Because Find walks every object, a script should keep its
    // result and not search again each frame.
    lua.Class<SceneObject, Object>("Engine.SceneObject")
        .DescribeClass("An object of the scene: a transform, a layer, a tag and the components added to it.")
        .Constructor<&NewSceneObject>()
        .Describe("Makes an empty, active object at the top of the scene, with an optional name.", "name")
        .Static<&SceneObject::Find>("Find")
        .Describe("Finds an active object by its name, or by its name and a path below it; walks every object.", "path")
        .Property<&SceneObject::GetTransform>("transform")
        .Describe("The object's transform, which every scene object has.")
        .Property<&SceneObject::GetLayer, &SceneObject::SetLayer>("layer")
        .Describe("The layer that cameras, rays and masks select by, a number from 0 to 31.")
        .Property<&SceneObject::GetTag, &SceneObject::SetTag>("tag")
        .Describe("A name that the client looks objects up by, such as \"MainCamera\".")
        .Property<&SceneObject::IsActive, &SceneObject::SetActive>("active")
        .Describe("Whether the object itself is switched on; its parents may still switch it off.")
        .Property<&SceneObject::IsStatic, &SceneObject::SetStatic>("isStatic")
        .Describe("Whether the content promises that the object never moves.")
        .Property<&SceneObject::IsActiveInHierarchy>("activeInHierarchy")
        .Describe("Whether the object and all its parents are switched on.")
        .Method<&SceneObject::SetActive>("SetActive")
        .Describe("Switches the object on or off.", "active")
        .Method<&SceneObject::KeepAcrossScenes>("KeepAcrossScenes")
        .Describe("Spares the object, while it is at the top of the scene, when another scene is loaded.")
        .Method<&AddComponent>("AddComponent")
        .Describe("Adds a component of the given class and returns it.", "class")
        .Method<&GetComponent>("GetComponent")
        .Describe("The object's first component of the given class, or nil.", "class")
        .Method<&GetComponentsInChildren>("GetComponentsInChildren")
        .Describe("The components of the given class on the object and below it, of inactive objects too when asked.",
                  "class, includeInactive");

    // Calling GetComponent on a component gives the same result as calling it on its sceneObject.
    lua.Class<Component, Object>("Engine.Component")
        .DescribeClass("A part of a scene object that gives it a behaviour: a renderer, a camera, a widget and so on.")
        .Property<&Component::GetSceneObject>("sceneObject")
        .Describe("The scene object that the component belongs to.")
        .Property<&Component::GetTransform>("transform")
        .Describe("The transform of the component's object.")
        .Property<&Component::IsEnabled, &Component::SetEnabled>("enabled")
        .Describe("Whether the component takes part; a disabled one does nothing until enabled again.")
        .Method<&GetSiblingComponent>("GetComponent")
        .Describe("The first component of the given class on the same object, or nil.", "class");

    // Child indices run from 0 to childCount - 1 and shift when a child leaves: of three children,
    // taking away child 0 makes the former child 1 the new child 0. A loop that moves children
    // elsewhere therefore runs from the last index down.
    lua.Class<Transform, Component>("Engine.Transform")
        .DescribeClass("Where an object is, how it is turned and scaled, and its place among its parent's children.")
        .Property<&Transform::GetParent, &SetParent>("parent")
        .Describe("The transform above this one, or nil at the top; assigning it keeps the world position.")
        .Property<&Transform::GetChildCount>("childCount")
        .Describe("How many transforms are directly below this one.")
        .Property<&Transform::GetPosition, &Transform::SetPosition>("position")
        .Describe("The position in the world.")
        .Property<&Transform::GetLocalPosition, &Transform::SetLocalPosition>("localPosition")
        .Describe("The position relative to the parent.")
        .Property<&Transform::GetEulerAngles, &Transform::SetEulerAngles>("eulerAngles")
        .Describe("The rotation in the world, as angles in degrees about x, y and z.")
        .Property<&Transform::GetLocalScale, &Transform::SetLocalScale>("localScale")
        .Describe("The scale relative to the parent.")
        .Property<&Transform::GetForward>("forward")
        .Describe("The direction that the transform faces in the world, of length 1.")
        .Method<&SetParent>("SetParent")
        .Describe("Moves the transform below another one, or to the top for nil, keeping its world position unless "
                  "told not to.",
                  "parent, keepWorldPosition")
        .Method<&Transform::GetChild>("GetChild")
        .Describe("The child at an index from 0; an index out of range is an error.", "index")
        .Method<&Transform::Find>("Find")
        .Describe(
            "The transform at a path of child names below this one, such as \"a/b\", or nil; the empty path is itself.",
            "path")
        .Method<&Transform::GetSiblingIndex>("GetSiblingIndex")
        .Describe("The transform's place among its parent's children, from 0.")
        .Method<&Transform::SetSiblingIndex>("SetSiblingIndex")
        .Describe("Moves the transform to a place among its parent's children; the index is clamped.", "index");
}

void ExportApplication(binding::Exports& lua) {
    lua.Class<Application>("Engine.Application")
        .DescribeClass("The running client: its folders, its frame rate, quitting and loading scenes.")
        .Static<&Application::Quit>("Quit")
        .Describe("Ends the client after this frame.")
        .Static<&LoadScene>("LoadScene")
        .Describe("Loads a scene of the content by name at the end of the frame, in place of the current one.", "name")
        .StaticProperty<&Application::GetDataPath>("dataPath")
        .Describe("The folder of the application's data, which holds packaged/, resources/ and scenes/.")
        .StaticProperty<&Application::GetPackagedPath>("packagedPath")
        .Describe("The folder of the packaged files, such as config.game.")
        .StaticProperty<&Application::GetSavePath>("savePath")
        .Describe("The writable folder that keeps the player's data.")
        .Field<&Application::TargetFrameRate>("targetFrameRate")
        .Describe("The frames a second that the loop keeps to; 0 or less runs unlimited.");

    // Of these clocks, timeScale alone has a setter. At a scale of 0.5, a frame of 0.02 seconds
    // gives a deltaTime of 0.01 and an unscaledDeltaTime of 0.02. At 0, deltaTime is 0 as well, so
    // whatever must move during a pause uses the unscaled clocks, and nothing should divide by
    // deltaTime unchecked.
    lua.Class<Time>("Engine.Time")
        .DescribeClass("The clocks of the frame loop.")
        .StaticProperty<&Time::GetTime>("time")
        .Describe("Seconds since the first frame, slowed or hastened by the time scale.")
        .StaticProperty<&Time::GetDeltaTime>("deltaTime")
        .Describe("Seconds that the last frame took, times the time scale.")
        .StaticProperty<&Time::GetUnscaledTime>("unscaledTime")
        .Describe("Seconds since the first frame, whatever the time scale.")
        .StaticProperty<&Time::GetUnscaledDeltaTime>("unscaledDeltaTime")
        .Describe("Seconds that the last frame took, whatever the time scale.")
        .StaticProperty<&Time::GetRealTime>("realTime")
        .Describe("Seconds of the machine's monotonic clock, which ignores a stepped clock.")
        .StaticProperty<&Time::GetFrameCount>("frameCount")
        .Describe("Frames run since the start.")
        .StaticProperty<&Time::GetTimeScale, &Time::SetTimeScale>("timeScale")
        .Describe("How fast scaled time runs: 1 normal, 0 stopped.");

    lua.Class<Screen>("Engine.Screen")
        .DescribeClass("The size of the window or screen that the client draws to.")
        .StaticProperty<&Screen::GetWidth>("width")
        .Describe("The width in pixels.")
        .StaticProperty<&Screen::GetHeight>("height")
        .Describe("The height in pixels.");
}

} // namespace

// The classes of ExportApplication name no base, so they do not rely on those of ExportObjects.
void ExportWorld(binding::Exports& lua) {
    ExportObjects(lua);
    ExportApplication(lua);
}

} // namespace vantor
