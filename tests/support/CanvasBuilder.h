#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/world/SceneObject.h"

#include <ostream>

namespace vantor::test {

/// A root canvas over the screen, on which one unit is one pixel.
inline engine::RectTransform& AddOverlayCanvas() {
    auto& canvas = engine::SceneObject::Create("canvas").AddComponent<engine::Canvas>();
    canvas.FitScreen();
    return canvas.GetRectTransform();
}

/// A new child that covers `area`, counted from the parent's lower left corner.
inline engine::RectTransform& AddRect(engine::Transform& parent, const Rect& area, std::string name = "rect") {
    auto& rect = engine::SceneObject::Create(std::move(name), &parent).AddComponent<engine::RectTransform>();
    rect.SetAnchors({}, {});
    rect.SetOffsets(area.Min(), area.Max());
    return rect;
}

/// The same with a widget on it.
template <class T>
T& AddWidget(engine::Transform& parent, const Rect& area, std::string name = "widget") {
    return AddRect(parent, area, std::move(name)).GetSceneObject().AddComponent<T>();
}

inline engine::Image& AddImage(engine::Transform& parent, const Rect& area, const Color& color = kWhite) {
    auto& image = AddWidget<engine::Image>(parent, area, "image");
    image.SetColor(color);
    return image;
}

/// Another component beside `sibling`.
template <class T>
T& AddTo(const engine::Component& sibling) {
    return sibling.GetSceneObject().AddComponent<T>();
}

/// The box around a rectangle, in the world.
inline Rect WorldRectOf(const engine::RectTransform& rect) {
    const std::array<Vec3, 4> corners = rect.GetWorldCorners();
    return Rect::FromMinMax(corners[0], corners[2]);
}

} // namespace vantor::test

namespace vantor {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

} // namespace vantor
