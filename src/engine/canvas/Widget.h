#pragma once

#include "engine/canvas/RectTransform.h"

namespace vantor::engine {

class Canvas;

/// What a widget asks of a layout along one axis. A negative value leaves the matter to the object's other widgets.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its weight when spare room is shared out.
    float flexible = -1;

    bool operator==(const LayoutSizes&) const = default;
};

/// Base of the components of the interface. Adding one turns the object's transform into a RectTransform.
///
/// An override of OnAttach must call this class's.
class Widget : public Component {
public:
    RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }

    /// The nearest canvas on this object or above it, or null.
    Canvas* GetCanvas() const;

    /// Widths are asked for first; by the time heights are, the rectangle has its new width. A layout asks all its
    /// children when one of them changes, so an answer that is costly should be kept.
    virtual LayoutSizes GetLayoutSizes(Axis /*axis*/) { return {}; }
    /// Among an object's widgets, the highest priority that has an opinion wins, and then the largest value.
    virtual int GetLayoutPriority() const { return 0; }

    /// Has the layouts that this object is part of worked out again before the next drawing.
    void SetLayoutDirty();

protected:
    void OnAttach() override;

    /// While running: the size or the pivot of its rectangle changed. Must not call out while CanvasSystem is updating.
    virtual void OnRectChanged() {}

    /// For setters: stores the value and tells whether it was a new one.
    template <class T>
    static bool Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value)
            return false;
        field = value;
        return true;
    }

private:
    friend class RectTransform;
};

/// What the object's widgets together ask of a layout. No value is negative, and `preferred` is at least `min`.
LayoutSizes MeasureLayout(const RectTransform& rect, Axis axis);

} // namespace vantor::engine
