#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

#include <optional>
#include <string>

namespace vantor::engine {

class Material;

/// The immediate-mode interface of developers' tools: call it from Component::OnOverlay, each frame, and it draws over
/// everything at once. Places are screen pixels. Texts are plain, in the default font or else the system's.
class Overlay {
public:
    static constexpr int kFontSize = 18;

    // These stack downwards from the screen's top left corner, in the order of this frame's calls.

    static void Label(std::string_view text, const Color& color = kWhite);
    /// True in the frame in which a press that began on it ends on it.
    static bool Button(std::string_view text);
    /// Returns the text with what the player has typed in this frame, if the last press was on this field.
    static std::string TextField(std::string_view text);

    /// `alignment` is (0, 0) for the area's bottom left and (1, 1) for its top right.
    static void Label(const Rect& area, std::string_view text, const Color& color = kWhite, Vec2 alignment = {0, 1});

    /// How shapes are drawn. Without a material, in a plain colour.
    struct Brush {
        Color color = kWhite;
        Material* material = nullptr;
        std::optional<Rect> clip;
    };
    static void DrawQuad(const Rect& area, const Brush& brush, const Rect& uv = {0, 0, 1, 1});
    static void DrawLine(Vec2 from, Vec2 to, const Brush& brush);
};

} // namespace vantor::engine
