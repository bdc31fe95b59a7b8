#pragma once

// What images show, the colours of all graphics, and the values of sliders.

#include "binding/Forward.h"

#include <cstdint>
#include <string_view>

namespace vantor {
namespace engine {
class Transform;
}

namespace TransformExtensions {

/// A sprite that is not loaded leaves the image as it is. `resetPivot` puts the rectangle's pivot where the sprite's
/// is, along each axis on which the rectangle has a size.
void SetSprite(engine::Transform& self, std::string_view bundle, std::string_view sprite, bool nativeSize,
               bool resetPivot);
void SetSprite(engine::Transform& self, std::string_view bundle, std::string_view sprite, bool nativeSize);
void SetSprite(engine::Transform& self, std::string_view bundle, std::string_view sprite);

/// Gives each image of the whole subtree a new copy of its material with that shader: once for a panel, not each frame.
void SetShader(engine::Transform& self, std::string_view shaderName);
/// Gives the images and texts of the whole subtree the grey material of "default.ab", or its normal ones.
void SetGray(engine::Transform& self, bool gray);

// Channels as MakeByteColor takes them. Those that are not given stay, rounded to bytes.
void SetColor(engine::Transform& self, std::int64_t r, std::int64_t g, std::int64_t b, std::int64_t a);
void SetColor(engine::Transform& self, std::int64_t r, std::int64_t g, std::int64_t b);
void SetAlpha(engine::Transform& self, std::int64_t a);

} // namespace TransformExtensions

void ExportImageOperations(binding::Exports& lua);

} // namespace vantor
