#pragma once

#include "base/Color.h"
#include "engine/world/Object.h"

#include <vector>

namespace vantor::engine {
class Cubemap;
}

namespace vantor::Skarn {

/// One brush mark on the sky.
struct SkarnHDRElement {
    /// Which way the mark lies.
    Vec3 direct;
    Vec2 uv;
    Vec3 scale{1};
    /// Roll about the mark's own axis.
    float rotation = 0;
    int brushIndex = -1;
    int instanceId = 0;
    Color color = kWhite;

    void CopyFrom(const SkarnHDRElement& other) { *this = other; }
    void ListFields(engine::FieldVisitor& fields);
};

/// What the sky painter paints: a gradient or a source cubemap, brush marks over it, and the grading of the result.
class SkarnHDRData final : public engine::Asset {
public:
    std::vector<SkarnHDRElement> Elements;
    Color TopColor = kWhite;
    Color MidColor = kWhite;
    Color ButtomColor = kWhite;
    Color DefaultColor = kBlack;
    float Brightness = 1;
    float Saturation = 1;
    float Contrast = 1;
    float Rotation = 0;
    engine::Ref<engine::Cubemap> SkyBox;

    void CopyFrom(const SkarnHDRData& other);
    void ListFields(engine::FieldVisitor& fields) override;
};

} // namespace vantor::Skarn
