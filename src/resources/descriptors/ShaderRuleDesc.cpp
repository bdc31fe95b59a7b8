/*
 * Copies chosen properties from one material to another, or resets them, by the rule for a
 * shader's name. ApplyRule and ClearRule both get their properties from GetRuleOf, which goes from
 * material to shader to rule. That path ends in Init, which builds the map and fills in the
 * property ids before a rule is handed out. A missing material, shader or rule turns into an empty
 * span, so the loops simply do nothing.
 */
#include "resources/descriptors/ShaderRuleDesc.h"

#include "engine/world/FieldVisitor.h"

namespace vantor {

// propertyID is left out because Init derives it from the name.
void ShaderRuleDesc::ShaderProperty::ListFields(engine::FieldVisitor& fields) {
    fields("propertyName", propertyName);
    fields("propertyType", propertyType);
}

void ShaderRuleDesc::ShaderRuleItem::ListFields(engine::FieldVisitor& fields) {
    fields("shaderName", shaderName);
    fields("extendPropList", extendPropList);
}

void ShaderRuleDesc::Init() {
    if (!mShaderRuleMap.empty())
        return;
    for (std::size_t index = 0; index < mShaderRuleList.size(); ++index) {
        // The ids must be set before the setters and getters use them. Rules that lose to an
        // earlier one of the same name get theirs as well.
        for (ShaderProperty& property : mShaderRuleList[index].extendPropList)
            property.propertyID = engine::PropertyId(property.propertyName);
        mShaderRuleMap.emplace(mShaderRuleList[index].shaderName, index);
    }
}

const ShaderRuleDesc::ShaderRuleItem* ShaderRuleDesc::GetShaderRuleItem(std::string_view shaderName) {
    Init();
    const std::size_t* index = FindValue(mShaderRuleMap, shaderName);
    return index ? &mShaderRuleList.at(*index) : nullptr;
}

// The span views the rule's own list, so it must not outlive the descriptor or a change to that
// list.
std::span<const ShaderRuleDesc::ShaderProperty> ShaderRuleDesc::GetShaderRuleList(std::string_view shaderName) {
    const ShaderRuleItem* rule = GetShaderRuleItem(shaderName);
    return rule ? rule->extendPropList : std::span<const ShaderProperty>();
}

std::span<const ShaderRuleDesc::ShaderProperty> ShaderRuleDesc::GetRuleOf(const engine::Material* material) {
    const engine::Shader* shader = material ? material->GetShader() : nullptr;
    return shader ? GetShaderRuleList(shader->GetName()) : std::span<const ShaderProperty>();
}

// The child's shader picks the rule; the parent's shader plays no part. If the rule lists a
// texture and a float and the parent has only the texture, the child takes the texture and keeps
// its own float.
void ShaderRuleDesc::ApplyRule(engine::Material* child, const engine::Material* parent) {
    // A null child yields no properties, so the body can use it without a test.
    for (const ShaderProperty& property : GetRuleOf(child)) {
        const int id = property.propertyID;
        if (!parent || !parent->HasProperty(id) || !child->HasProperty(id))
            continue;
        switch (property.propertyType) {
        case ShaderPropType::Texture: child->SetTexture(id, parent->GetTexture(id)); break;
        case ShaderPropType::Float: child->SetFloat(id, parent->GetFloat(id)); break;
        case ShaderPropType::Int: child->SetInt(id, parent->GetInt(id)); break;
        // Colors and vectors share one copy, made through the vector accessors.
        case ShaderPropType::Color:
        case ShaderPropType::Vector: child->SetVector(id, parent->GetVector(id)); break;
        }
    }
}

void ShaderRuleDesc::ClearRule(engine::Material* material) {
    // As in ApplyRule, a null material gives an empty span and never reaches the body.
    for (const ShaderProperty& property : GetRuleOf(material)) {
        const int id = property.propertyID;
        if (!material->HasProperty(id))
            continue;
        switch (property.propertyType) {
        case ShaderPropType::Texture: material->SetTexture(id, nullptr); break;
        case ShaderPropType::Color: material->SetColor(id, kBlack); break;
        case ShaderPropType::Vector: material->SetVector(id, {}); break;
        case ShaderPropType::Float:
        case ShaderPropType::Int: material->SetFloat(id, 0); break;
        }
    }
}

void ShaderRuleDesc::ListFields(engine::FieldVisitor& fields) {
    fields("mShaderRuleList", mShaderRuleList);
}

} // namespace vantor
