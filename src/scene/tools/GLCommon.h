#pragma once

#include "engine/canvas/overlay/Overlay.h"

namespace vantor {

/// Immediate-mode drawing for tools, in screen pixels. Call it from Component::OnOverlay.
class GLCommon {
public:
    /// Shared by all drawing here: of the shader "Editor/Color", or null if that is not loaded, which draws in
    /// the plain colour.
    static engine::Material* GetMaterial();
    static void SetColor(const Color& color);
    /// Holds until it is set again.
    static void SetClip(const std::optional<Rect>& clip) { sBrush.clip = clip; }

    /// Black, whatever the colour.
    static void DrawQuad(const Rect& area, const Rect& uv = {0, 0, 1, 1});
    static void DrawLine(Vec2 from, Vec2 to);

    /// Also gives the point from the rectangle's corner.
    static bool IsInRect(const Rect& area, Vec2 point, Vec2& relative);

private:
    static inline engine::Overlay::Brush sBrush;
};

} // namespace vantor
