/*
 * Finds materials by their own name or by their place in the list. A name goes through a map to an
 * index, and the index through the same range check as a direct request. The map is built from the
 * list at the first lookup by name and isn't refreshed once it has entries.
 */
#include "resources/descriptors/MaterialDesc.h"

#include "engine/world/FieldVisitor.h"

namespace vantor {

void MaterialDesc::MaterialItem::ListFields(engine::FieldVisitor& fields) {
    fields("material", material);
    fields("priority", priority);
    fields("slot", slot);
}

void MaterialDesc::Init() {
    if (!mMaterialMap.empty())
        return;
    // Null references are skipped but still counted: with a null at 0 and "skin" at 1, "skin" maps
    // to 1, its true place in the list.
    for (int index = 0; index < GetMaterialCount(); ++index)
        if (const engine::Material* material = mMaterialList[index].material.Get())
            mMaterialMap.emplace(material->GetName(), index);
}

const MaterialDesc::MaterialItem* MaterialDesc::GetMaterialItem(std::string_view name) {
    Init();
    const int* index = FindValue(mMaterialMap, name);
    return index ? GetMaterialItemByIndex(*index) : nullptr;
}

const MaterialDesc::MaterialItem* MaterialDesc::GetMaterialItemByIndex(int index) const {
    return index >= 0 && index < GetMaterialCount() ? &mMaterialList[index] : nullptr;
}

void MaterialDesc::ListFields(engine::FieldVisitor& fields) {
    fields("mMaterialList", mMaterialList);
}

} // namespace vantor
