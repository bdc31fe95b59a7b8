#pragma once

#include "engine/render/KeywordSet.h"
#include "engine/render/Shader.h"
#include "engine/world/Component.h"

namespace vantor::engine {

/// A shader with values for its properties and keywords of its own: `Create<Material>(&shader)`. Instantiate copies
/// one, name included. One whose shader is missing draws in magenta.
///
///     {"type": "Material", "shader": "builtin:Lit", "renderQueue": -1, "keywords": ["WET"],
///      "floats": [{"name": "_Cutoff", "value": 0.5}], "colors": [...], "vectors": [...], "textures": [...]}
class Material final : public Asset {
public:
    explicit Material(Shader* shader = nullptr) : mShader(shader) {}

    Shader* GetShader() const { return mShader.Get(); }
    void SetShader(Shader* shader) { mShader = shader; }
    int GetPassCount() const { return mShader ? mShader->GetPassCount() : 1; }

    /// The shader's, unless one was set; a negative number goes back to that.
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { mRenderQueue = queue; }

    /// Whether the shader has it. Others can be set and read back, without effect.
    bool HasProperty(PropertyKey key) const { return mShader && mShader->HasProperty(key); }

    void SetFloat(PropertyKey key, float value) { mProperties.SetFloat(key, value); }
    void SetInt(PropertyKey key, int value) { mProperties.SetInt(key, value); }
    void SetVector(PropertyKey key, const Vec4& value) { mProperties.SetVector(key, value); }
    void SetColor(PropertyKey key, const Color& value) { mProperties.SetColor(key, value); }
    void SetMatrix(PropertyKey key, const Mat4& value) { mProperties.SetMatrix(key, value); }
    void SetTexture(PropertyKey key, Texture* texture) { mProperties.SetTexture(key, texture); }

    /// Numbers that were not set are the shader's defaults; such a texture is null.
    float GetFloat(PropertyKey key) const { return HolderOf(key).GetFloat(key); }
    int GetInt(PropertyKey key) const { return HolderOf(key).GetInt(key); }
    Vec4 GetVector(PropertyKey key) const { return HolderOf(key).GetVector(key); }
    Color GetColor(PropertyKey key) const { return HolderOf(key).GetColor(key); }
    Texture* GetTexture(PropertyKey key) const { return mProperties.GetTexture(key); }
    const PropertyBlock& GetProperties() const { return mProperties; }

    /// "_MainTex".
    Texture* GetMainTexture() const;
    void SetMainTexture(Texture* texture);

    void EnableKeyword(PropertyKey keyword) { mKeywords.Enable(keyword); }
    void DisableKeyword(PropertyKey keyword) { mKeywords.Disable(keyword); }
    bool IsKeywordEnabled(PropertyKey keyword) const { return mKeywords.IsEnabled(keyword); }
    const KeywordSet& GetKeywords() const { return mKeywords; }

    /// An instanced draw needs this.
    bool IsInstancingEnabled() const { return mInstancing; }
    void SetInstancingEnabled(bool enabled) { mInstancing = enabled; }

    /// The component whose private copy this is, if any. A renderer changes the materials that belong to its own
    /// object in place, and copies all others first.
    Component* GetOwner() const { return mOwner.Get(); }
    void SetOwner(Component* owner) { mOwner = owner; }

    /// Whether it is built in or was read from content, so that whoever is handed it must not change or destroy it.
    bool IsPackaged() const { return mOrigin == Origin::Content || IsHidden(); }

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;
    void OnCopied(const Object& source) override;

private:
    enum class Origin { Code, Content, Copy };

    const PropertyBlock& HolderOf(PropertyKey key) const;

    Ref<Shader> mShader;
    PropertyBlock mProperties;
    KeywordSet mKeywords;
    int mRenderQueue = -1;
    bool mInstancing = false;
    Origin mOrigin = Origin::Code;
    Ref<Component> mOwner;
};

} // namespace vantor::engine
