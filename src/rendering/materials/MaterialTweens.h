#pragma once

#include "engine/render/Material.h"

namespace vantor {

// Each sets the property to `from` at once, and tweens it on to `to`. The tween ends early only with the material.
void TweenMaterialProperty(engine::Material& material, int id, float seconds, float from, float to);
void TweenMaterialProperty(engine::Material& material, int id, float seconds, int from, int to);
void TweenMaterialProperty(engine::Material& material, int id, float seconds, const Color& from, const Color& to);

} // namespace vantor
