/*
 * Names the stored fields of elements and sky data for a visitor, and copies one sky data to
 * another. A new field has to be added by hand to its list, and one of SkarnHDRData to CopyFrom
 * too, or it is left out silently.
 */
#include "rendering/sky/SkarnHDRData.h"

#include "engine/render/Cubemap.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::Skarn {

void SkarnHDRElement::ListFields(engine::FieldVisitor& fields) {
    fields("direct", direct);
    fields("uv", uv);
    fields("scale", scale);
    fields("rotation", rotation);
    fields("brushIndex", brushIndex);
    fields("instanceId", instanceId);
    fields("color", color);
}

// The elements are copied by value, whereas both objects then refer to the same SkyBox. What the
// Asset base holds is not touched.
void SkarnHDRData::CopyFrom(const SkarnHDRData& other) {
    Elements = other.Elements;
    TopColor = other.TopColor;
    MidColor = other.MidColor;
    ButtomColor = other.ButtomColor;
    DefaultColor = other.DefaultColor;
    Brightness = other.Brightness;
    Saturation = other.Saturation;
    Contrast = other.Contrast;
    Rotation = other.Rotation;
    SkyBox = other.SkyBox;
}

void SkarnHDRData::ListFields(engine::FieldVisitor& fields) {
    fields("elements", Elements);
    fields("topColor", TopColor);
    fields("midColor", MidColor);
    fields("buttomColor", ButtomColor);
    fields("defaultColor", DefaultColor);
    fields("brightness", Brightness);
    fields("saturation", Saturation);
    fields("contrast", Contrast);
    fields("rotation", Rotation);
    fields("skyBox", SkyBox);
}

} // namespace vantor::Skarn
