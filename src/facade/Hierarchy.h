#pragma once

// Parents, children, layers and activity.

#include "binding/Forward.h"
#include "engine/world/SceneObject.h"

namespace vantor {

namespace TransformExtensions {

using engine::Transform;

void SetVisible(Transform& self, bool visible);

/// The child keeps its local placement. Always true.
bool AddChild(Transform& self, Transform& child);
/// Below the model's part of that name, or else the descendant at that path. False if there is neither.
bool AddChild(Transform& self, Transform& child, std::string_view name);
/// The children go at the end of the frame.
void ClearAllChild(Transform& self);

/// Both return the layer that the object had.
int SetLayer(Transform& self, int layer);
int SetLayer(Transform& self, int layer, bool changeChildren);

/// On the object or above it. Inactive ancestors can only be those of an inactive object, and then they count.
template <class T>
T* GetNeastComponentInParent(Transform& self) {
    return self.GetSceneObject().GetComponentInParent<T>(engine::Search::All);
}

} // namespace TransformExtensions

namespace SceneObjectExtensions {

void SetParent(engine::SceneObject& self, engine::Transform* parent, bool keepWorld);
void SetParent(engine::SceneObject& self, engine::SceneObject& parent, bool keepWorld);

} // namespace SceneObjectExtensions

void ExportHierarchy(binding::Exports& lua);

} // namespace vantor
