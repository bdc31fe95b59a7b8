#pragma once

#include "base/StringMap.h"
#include "engine/render/Material.h"

namespace vantor {

/// The packaged materials that the material pool hands out copies of, each known by its own name.
class MaterialDesc : public engine::Asset {
public:
    struct MaterialItem {
        engine::Ref<engine::Material> material;
        /// Of the materials that want one slot of a renderer, the highest gets it.
        int priority = 0;
        int slot = 0;

        void ListFields(engine::FieldVisitor& fields);
    };

    std::vector<MaterialItem> mMaterialList;

    /// Builds the lookup, once. Of two items with one name the first counts.
    void Init();

    /// Both give null where there is none.
    const MaterialItem* GetMaterialItem(std::string_view name);
    const MaterialItem* GetMaterialItemByIndex(int index) const;
    int GetMaterialCount() const { return static_cast<int>(mMaterialList.size()); }

    void ListFields(engine::FieldVisitor& fields) override;

private:
    /// Places in the list.
    NameMap<int> mMaterialMap;
};

} // namespace vantor
