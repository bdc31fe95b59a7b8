#pragma once

// Connecting script callbacks to pointers, colliders and controls.

#include "binding/Forward.h"
#include "ui/input/TouchListener.h"

namespace vantor {

namespace TransformExtensions {

/// Replaces the object's click callback. An object without a graphic gets an invisible one, to be hit by; that turns a
/// plain transform into a rectangle, after which `self` is no longer the object's transform.
void AddClickEventListener(engine::Transform& self, TouchListener::EventPosDelegate callback);

} // namespace TransformExtensions

void ExportInputOperations(binding::Exports& lua);

} // namespace vantor
