/*
 * Reads a material's values, falling back to its shader, and shows them to a FieldVisitor.
 * HolderOf decides which property block answers for a number. ListFields turns the properties and
 * keywords into named lists, shows these, and stores what comes back through the ordinary setters.
 * OnFieldsSet and OnCopied record where the material came from, which IsPackaged reads.
 */
#include "engine/render/Material.h"

#include "engine/render/RenderState.h"
#include "engine/world/FieldVisitor.h"

#include <optional>

namespace vantor::engine {
namespace {

template <class T>
struct Named {
    std::string name;
    T value{};

    void ListFields(FieldVisitor& fields) {
        fields("name", name);
        fields("value", value);
    }
};

/// Shows the visitor, as a list of named values, the entries that `get` has a value for, and stores what it leaves.
template <class T, class Get, class Set>
void ListValues(FieldVisitor& fields, std::string_view list, const PropertyBlock& block, Get get, Set set) {
    // The values are gathered before any is stored, so `set` may change the block without
    // disturbing the loop over its entries. Entries whose id has no name are left out.
    std::vector<Named<T>> values;
    for (const PropertyBlock::Entry& entry : block.GetEntries())
        if (const std::optional<T> value = get(entry); value && !PropertyName(entry.id).empty())
            values.push_back({std::string(PropertyName(entry.id)), *value});
    fields(list, values);
    for (const Named<T>& each : values)
        set(each.name, each.value);
}

int MainTextureId() {
    static const int id = PropertyId("_MainTex");
    return id;
}

} // namespace

int Material::GetRenderQueue() const {
    // 0 counts as set; only a negative number falls through to the shader.
    return mRenderQueue >= 0 ? mRenderQueue : mShader ? mShader->GetRenderQueue() : RenderQueue::kOpaque;
}

Texture* Material::GetMainTexture() const {
    return GetTexture(MainTextureId());
}

void Material::SetMainTexture(Texture* texture) {
    SetTexture(MainTextureId(), texture);
}

const PropertyBlock& Material::HolderOf(PropertyKey key) const {
    // A value set here wins. Without a shader the material's own block answers, even for a key it
    // lacks.
    return mShader && !mProperties.Has(key) ? mShader->GetDefaults() : mProperties;
}

void Material::ListFields(FieldVisitor& fields) {
    fields("shader", mShader);
    fields("renderQueue", mRenderQueue);
    fields("enableInstancing", mInstancing);

    // Names stand in for the ids. Enabling a keyword that is already on adds no duplicate, so the
    // list can be stored back as it was.
    std::vector<std::string> keywords;
    for (const int id : mKeywords.GetIds())
        keywords.emplace_back(PropertyName(id));
    fields("keywords", keywords);
    for (const std::string& keyword : keywords)
        EnableKeyword(keyword);

    using Entry = PropertyBlock::Entry;
    // One number is listed as a float, four as a vector; entries of other counts appear in neither
    // list.
    ListValues<float>(
        fields, "floats", mProperties,
        [&](const Entry& entry) { return entry.count == 1 ? std::optional(GetFloat(entry.id)) : std::nullopt; },
        [&](PropertyKey key, float value) { SetFloat(key, value); });
    ListValues<Vec4>(
        fields, "vectors", mProperties,
        [&](const Entry& entry) { return entry.count == 4 ? std::optional(GetVector(entry.id)) : std::nullopt; },
        [&](PropertyKey key, const Vec4& value) { SetVector(key, value); });
    // Once read, a colour is listed among the vectors.
    ListValues<Color>(
        fields, "colors", mProperties, [](const Entry&) { return std::nullopt; },
        [&](PropertyKey key, const Color& value) { SetColor(key, value); });
    ListValues<Ref<Texture>>(
        fields, "textures", mProperties,
        [](const Entry& entry) { return entry.texture ? std::optional(entry.texture) : std::nullopt; },
        [&](PropertyKey key, Ref<Texture> value) { SetTexture(key, value.Get()); });
}

void Material::OnFieldsSet() {
    // A copy stays a copy, whichever of this and OnCopied runs first.
    if (mOrigin == Origin::Code)
        mOrigin = Origin::Content;
}

void Material::OnCopied(const Object& source) {
    mOrigin = Origin::Copy;
    mProperties = static_cast<const Material&>(source).mProperties; // With the matrices and arrays.
}

} // namespace vantor::engine
