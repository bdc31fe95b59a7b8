/*
 * Lists the flag and the sizes under separate width and height names, though they are stored by
 * axis: widths in the X entry, heights in the Y entry.
 */
#include "engine/canvas/layout/LayoutElement.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void LayoutElement::ListFields(FieldVisitor& fields) {
    fields("ignoreLayout", mIgnoreLayout);
    fields("minWidth", mSizes[kAxisX].min);
    fields("minHeight", mSizes[kAxisY].min);
    fields("preferredWidth", mSizes[kAxisX].preferred);
    fields("preferredHeight", mSizes[kAxisY].preferred);
    fields("flexibleWidth", mSizes[kAxisX].flexible);
    fields("flexibleHeight", mSizes[kAxisY].flexible);
}

} // namespace vantor::engine
