/*
 * Pairs each member of the flare asset and its sprites with the name under which a field visitor
 * meets it. The names are plain strings, so renaming a member does not change them.
 */
#include "rendering/flare/LensFareData.h"

#include "engine/world/FieldVisitor.h"

namespace vantor {

void LensFareElement::ListFields(engine::FieldVisitor& fields) {
    fields("Index", Index);
    fields("distance", distance);
    fields("scale", scale);
    fields("color", color);
    fields("DesAlpha", DesAlpha);
}

void LensFareData::ListFields(engine::FieldVisitor& fields) {
    fields("sunRange", sunRange);
    fields("sunTexure", sunTexure);
    fields("iconUVs", iconUVs);
    fields("elements", elements);
    fields("sun_radius", sun_radius);
    fields("occludieMark", occludieMark);
    fields("shader", shader);
    fields("shaderAvg", shaderAvg);
    fields("shaderSpr", shaderSpr);
}

} // namespace vantor
