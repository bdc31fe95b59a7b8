#pragma once

#include "engine/canvas/layout/LayoutWidget.h"

namespace vantor::engine {

/// Says what size its object asks of a layout, over what the object's graphics would ask; or keeps the object out of
/// its parent's layout.
class LayoutElement : public LayoutWidget {
public:
    /// As they were set.
    const LayoutSizes& GetSizes(Axis axis) const { return mSizes[axis]; }
    void SetSizes(Axis axis, const LayoutSizes& sizes) { SetLayoutField(mSizes[axis], sizes); }

    bool GetIgnoreLayout() const { return mIgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { SetLayoutField(mIgnoreLayout, ignore); }

    LayoutSizes GetLayoutSizes(Axis axis) override { return mSizes[axis]; }
    int GetLayoutPriority() const override { return 1; }

    void ListFields(FieldVisitor& fields) override;

private:
    std::array<LayoutSizes, 2> mSizes;
    bool mIgnoreLayout = false;
};

} // namespace vantor::engine
