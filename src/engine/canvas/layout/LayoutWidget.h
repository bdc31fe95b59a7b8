#pragma once

#include "engine/canvas/Widget.h"

namespace vantor::engine {

/// Base of the widgets whose whole job is layout, so that any change to one puts the layout out of date.
class LayoutWidget : public Widget {
public:
    void OnFieldsSet() override { SetLayoutDirty(); }

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

    template <class T>
    void SetLayoutField(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value))
            SetLayoutDirty();
    }
};

} // namespace vantor::engine
