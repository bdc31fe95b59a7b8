#pragma once

// Operations that start a tween and return it. Scripts may add an ease id to each of those that take a duration;
// `snapping` is accepted and has no effect. One that needs a rectangle or a graphic throws Error without it.

#include "binding/Forward.h"
#include "engine/tween/Tween.h"
#include "engine/world/Transform.h"

namespace vantor {

namespace TransformExtensions {

using engine::Transform;
using engine::TweenHandle;

TweenHandle DOMoveUI(Transform& self, float x, float y, float duration, bool snapping);
/// From where the rectangle is at the call.
TweenHandle DOMoveDeltaUI(Transform& self, float dx, float dy, float duration, bool snapping);

/// About z, through as many turns as the angle holds.
TweenHandle DORotateUI(Transform& self, float angle, float duration);
/// By the shortest way.
TweenHandle DORotate(Transform& self, float x, float y, float z, float duration);
TweenHandle DOLookAt(Transform& self, float x, float y, float z, float duration);
void SetLookDirWithTween(Transform& self, float x, float y, float z, float duration);

/// The scale's z becomes 0.
TweenHandle DoScaleUI(Transform& self, float x, float y, float duration, bool snapping);
TweenHandle DOScale(Transform& self, float x, float y, float z, float duration);

/// Channels from 0 to 255. The alpha stays, cut down to a whole byte.
TweenHandle DOColor(Transform& self, int r, int g, int b, float duration, bool snapping);
/// From 0 to 1: of the canvas group if the object has one, else of its graphic.
TweenHandle DOAlphaF(Transform& self, float alpha, float duration, bool snapping);

/// Plays an atlas's frames on the object's image, eight a second at speed 1. Without the image, the atlas or the
/// animation, the tween takes a second for each time and does nothing.
TweenHandle DoSpriteAnimation(Transform& self, std::string_view bundle, std::string_view animation, float speed,
                              int times);

} // namespace TransformExtensions

void ExportTweening(binding::Exports& lua);

} // namespace vantor
