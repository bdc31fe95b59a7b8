#pragma once

#include "base/StringMap.h"
#include "engine/render/Material.h"

namespace vantor {

/// For each shader, the properties that a material of it inherits from the main material that it is stacked on: a
/// frozen shell takes over the character's skin texture, say.
class ShaderRuleDesc : public engine::Asset {
public:
    enum class ShaderPropType { Texture, Color, Float, Int, Vector };

    struct ShaderProperty {
        std::string propertyName;
        ShaderPropType propertyType = ShaderPropType::Texture;
        /// Filled by Init.
        int propertyID = 0;

        void ListFields(engine::FieldVisitor& fields);
    };

    struct ShaderRuleItem {
        std::string shaderName;
        std::vector<ShaderProperty> extendPropList;

        void ListFields(engine::FieldVisitor& fields);
    };

    std::vector<ShaderRuleItem> mShaderRuleList;

    /// Builds the lookup, once. Of two rules for one shader the first counts.
    void Init();

    /// Null, or empty, for a shader without a rule.
    const ShaderRuleItem* GetShaderRuleItem(std::string_view shaderName);
    std::span<const ShaderProperty> GetShaderRuleList(std::string_view shaderName);

    /// Copies the properties of the child's rule that both materials have. Either may be null.
    void ApplyRule(engine::Material* child, const engine::Material* parent);
    /// Sets them to no texture, opaque black or zero, so that a pooled material keeps nothing of its last wearer.
    void ClearRule(engine::Material* material);

    void ListFields(engine::FieldVisitor& fields) override;

private:
    std::span<const ShaderProperty> GetRuleOf(const engine::Material* material);

    /// Places in the list.
    NameMap<std::size_t> mShaderRuleMap;
};

} // namespace vantor
