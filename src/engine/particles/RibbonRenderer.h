#pragma once

#include "engine/particles/FacingRenderer.h"

namespace vantor::engine {

/// Base of lines and trails: a strip through a list of points, turned to the camera. Width, colour and the texture's
/// u run evenly along its length.
class RibbonRenderer : public FacingRenderer {
public:
    float StartWidth = 1;
    float EndWidth = 1;
    Color StartColor = kWhite;
    Color EndColor = kWhite;

    virtual int GetPositionCount() const = 0;
    Bounds GetBounds() const final;

    void ListFields(FieldVisitor& fields) override;

protected:
    /// From the start of the strip on.
    virtual Vec3 GetWorldPoint(int index) const = 0;

private:
    void BuildMesh(const Camera& camera, Mesh& mesh) const final;
};

} // namespace vantor::engine
