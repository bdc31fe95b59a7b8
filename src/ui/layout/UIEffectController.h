#pragma once

#include "ui/layout/RendererClipper.h"

namespace vantor {

/// Clips to the nearest stencil mask, through "_MinX", "_MinY", "_MaxX" and "_MaxY"; also whenever it is re-parented.
class UIEffectController : public RendererClipper {
private:
    void OnParentChanged() override { ChangeMaterialMask(); }
    const engine::Widget* FindMask() const override;
    void Write(engine::PropertyBlock& properties, const Vec4& rect) const override;
};

} // namespace vantor
