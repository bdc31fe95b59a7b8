#pragma once

// What texts, sprite texts and input fields show.

#include "base/Color.h"
#include "binding/Forward.h"

#include <string>

namespace vantor {
namespace engine {
class Transform;
}

namespace TransformExtensions {

/// Goes to the object's text, else its ImageText, else its input field.
void SetText(engine::Transform& self, std::string_view text);
/// Comes from its input field, else its text, else its ImageText.
std::string GetText(engine::Transform& self);

/// Adds the outline if it is missing, but only beside a text.
void SetTextOutline(engine::Transform& self, std::int64_t r, std::int64_t g, std::int64_t b, std::int64_t a);
void SetTextOutline(engine::Transform& self, std::int64_t r, std::int64_t g, std::int64_t b);

void RemoveTextMutilColor(engine::Transform& self);
void SetMeshTextColorGradientPreset(engine::Transform& self, int colorMode, const Color& topLeft, const Color& topRight,
                                    const Color& bottomLeft, const Color& bottomRight);

} // namespace TransformExtensions

void ExportTextOperations(binding::Exports& lua);

} // namespace vantor
