/*
 * Names the mask's one setting for whatever visits its fields.
 */
#include "engine/canvas/graphics/Mask.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void Mask::ListFields(FieldVisitor& fields) {
    fields("showsGraphic", mShowsGraphic);
}

} // namespace vantor::engine
