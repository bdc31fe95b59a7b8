#pragma once

#include "engine/canvas/Canvas.h"

namespace vantor::engine {

/// Base of the widgets that hide, and keep pointers from, part of what lies below their object. A canvas that
/// overrides sorting is out of their reach.
class MaskWidget : public Widget {
public:
    void OnFieldsSet() override { Redraw(); }

protected:
    void Redraw() { Canvas::SetSubtreeDirty(GetSceneObject()); }

private:
    void OnEnable() override { Redraw(); }
    void OnDisable() override { Redraw(); }
    void OnRectChanged() override { Redraw(); }
};

/// Clips to its rectangle. It cuts the meshes, so it works with every shader and costs no extra draw.
class RectMask : public MaskWidget {};

/// Clips to the shape of the graphic on its object, by way of the stencil buffer. That takes two extra draws.
class Mask : public MaskWidget {
public:
    bool GetShowsGraphic() const { return mShowsGraphic; }
    void SetShowsGraphic(bool shows) {
        if (Change(mShowsGraphic, shows))
            Redraw();
    }

    void ListFields(FieldVisitor& fields) override;

private:
    bool mShowsGraphic = true;
};

} // namespace vantor::engine
