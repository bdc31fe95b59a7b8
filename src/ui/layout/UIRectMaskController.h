#pragma once

#include "ui/layout/RendererClipper.h"

namespace vantor {

/// Clips to the nearest rectangular mask, through "_ClipRect".
class UIRectMaskController : public RendererClipper {
private:
    const engine::Widget* FindMask() const override;
    void Write(engine::PropertyBlock& properties, const Vec4& rect) const override;
};

} // namespace vantor
