/*
 * Turns the stored XML text into a tree and back. The text waits in mPendingXml until OnFieldsSet
 * parses it.
 */
#include "rendering/grass/SkarnGrassesData.h"

#include "engine/world/FieldVisitor.h"

#include <utility>

namespace vantor::skarn_grass {

void SkarnGrassesData::ListFields(engine::FieldVisitor& fields) {
    fields("tree", mPendingXml);
}

void SkarnGrassesData::OnFieldsSet() {
    // Emptied before parsing, so a second call without new text leaves the tree alone.
    if (const std::string xml = std::exchange(mPendingXml, {}); !xml.empty())
        Tree.LoadFromXML(xml);
}

void SkarnGrassesData::OnCopied(const Object& source) {
    mPendingXml = static_cast<const SkarnGrassesData&>(source).Tree.SaveToXml();
}

} // namespace vantor::skarn_grass
