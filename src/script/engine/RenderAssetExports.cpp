#include "binding/Exports.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/world/Instantiate.h"
#include "script/engine/EngineExports.h"
#include "script/engine/RenderConversions.h"

namespace vantor {
namespace {

using namespace engine;

Texture2D& NewTexture(int width, int height) {
    return Create<Texture2D>(width, height);
}

Bytes EncodeToPng(const Texture2D& texture) {
    return EncodePng(texture.ToPicture());
}

Bytes EncodeToJpeg(const Texture2D& texture, std::optional<int> quality) {
    return EncodeJpeg(texture.ToPicture(), quality.value_or(75));
}

RenderTexture& NewRenderTexture(int width, int height, std::optional<int> depthBits) {
    return Create<RenderTexture>(width, height, depthBits.value_or(0));
}

Material& NewMaterial(Shader& shader) {
    return Create<Material>(&shader);
}

Material& CopyMaterial(Material& source) {
    return Instantiate(source);
}

int CountVertices(const Mesh& mesh) {
    return static_cast<int>(mesh.GetVertices().size());
}

template <auto Get>
auto GetGlobal(PropertyKey key) {
    return (ShaderGlobals::Get().properties.*Get)(key);
}

template <auto Set, class Value>
void SetGlobal(PropertyKey key, Value value) {
    (ShaderGlobals::Get().properties.*Set)(key, value);
}

template <bool Enabled>
void SetGlobalKeyword(std::string_view keyword) {
    ShaderGlobals::Get().keywords.Set(keyword, Enabled);
}

bool IsGlobalKeywordEnabled(std::string_view keyword) {
    return ShaderGlobals::Get().keywords.IsEnabled(keyword);
}

int GetGlobalMaximumLod() {
    return ShaderGlobals::Get().maximumLod;
}

void SetGlobalMaximumLod(int lod) {
    ShaderGlobals::Get().maximumLod = lod;
}

void ExportTextures(binding::Exports& lua) {
    lua.Class<Texture, Asset>("Engine.Texture")
        .Property<&Texture::GetWidth>("width")
        .Property<&Texture::GetHeight>("height")
        .Property<&Texture::GetFilterMode, &Texture::SetFilterMode>("filterMode")
        .Property<&Texture::GetWrapMode, &Texture::SetWrapMode>("wrapMode");

    lua.Class<Texture2D, Texture>("Engine.Texture2D")
        .Constructor<&NewTexture>()
        .Static<&Texture2D::Decode>("Decode")
        .Property<&Texture2D::IsReadable>("isReadable")
        .Method<&Texture2D::GetPixel>("GetPixel")
        .Method<&Texture2D::SetPixel>("SetPixel")
        .Method<&Texture2D::ReadPixels>("ReadPixels")
        .Method<&Texture2D::MakeUnreadable>("MakeUnreadable")
        .Method<&EncodeToPng>("EncodeToPNG")
        .Method<&EncodeToJpeg>("EncodeToJPG");

    lua.Class<RenderTexture, Texture>("Engine.RenderTexture").Constructor<&NewRenderTexture>();
    lua.Class<Cubemap, Texture>("Engine.Cubemap");
}

void ExportShading(binding::Exports& lua) {
    lua.Class<Shader, Asset>("Engine.Shader")
        .Static<&Shader::Find>("Find")
        .Static<&PropertyId>("PropertyId")
        .Static<&SetGlobalKeyword<true>>("EnableKeyword")
        .Static<&SetGlobalKeyword<false>>("DisableKeyword")
        .Static<&IsGlobalKeywordEnabled>("IsKeywordEnabled")
        .Static<&GetGlobal<&PropertyBlock::GetFloat>>("GetGlobalFloat")
        .Static<&GetGlobal<&PropertyBlock::GetInt>>("GetGlobalInt")
        .Static<&GetGlobal<&PropertyBlock::GetVector>>("GetGlobalVector")
        .Static<&GetGlobal<&PropertyBlock::GetColor>>("GetGlobalColor")
        .Static<&GetGlobal<&PropertyBlock::GetTexture>>("GetGlobalTexture")
        .Static<&SetGlobal<&PropertyBlock::SetFloat, float>>("SetGlobalFloat")
        .Static<&SetGlobal<&PropertyBlock::SetInt, int>>("SetGlobalInt")
        .Static<&SetGlobal<&PropertyBlock::SetVector, Vec4>>("SetGlobalVector")
        .Static<&SetGlobal<&PropertyBlock::SetColor, Color>>("SetGlobalColor")
        .Static<&SetGlobal<&PropertyBlock::SetTexture, Texture*>>("SetGlobalTexture")
        .StaticProperty<&GetGlobalMaximumLod, &SetGlobalMaximumLod>("globalMaximumLod")
        .Property<&Shader::GetMaximumLod, &Shader::SetMaximumLod>("maximumLod");

    lua.Class<Material, Asset>("Engine.Material")
        .Constructor<&NewMaterial, &CopyMaterial>()
        .Property<&Material::GetShader, &Material::SetShader>("shader")
        .Property<&Material::GetRenderQueue, &Material::SetRenderQueue>("renderQueue")
        .Property<&Material::GetMainTexture, &Material::SetMainTexture>("mainTexture")
        .Method<&Material::HasProperty>("HasProperty")
        .Method<&Material::GetFloat>("GetFloat")
        .Method<&Material::SetFloat>("SetFloat")
        .Method<&Material::GetInt>("GetInt")
        .Method<&Material::SetInt>("SetInt")
        .Method<&Material::GetVector>("GetVector")
        .Method<&Material::SetVector>("SetVector")
        .Method<&Material::GetColor>("GetColor")
        .Method<&Material::SetColor>("SetColor")
        .Method<&Material::GetTexture>("GetTexture")
        .Method<&Material::SetTexture>("SetTexture")
        .Method<&Material::EnableKeyword>("EnableKeyword")
        .Method<&Material::DisableKeyword>("DisableKeyword")
        .Method<&Material::IsKeywordEnabled>("IsKeywordEnabled");
}

} // namespace

void ExportRenderAssets(binding::Exports& lua) {
    ExportTextures(lua);
    ExportShading(lua);

    lua.Class<Mesh, Asset>("Engine.Mesh")
        .Static<&BuiltIn::GetMesh>("GetPrimitive")
        .Property<&CountVertices>("vertexCount")
        .Property<&Mesh::GetSubMeshCount>("subMeshCount");

    lua.Class<Primitive>("Engine.Primitive")
        .Constant("Quad", Primitive::Quad)
        .Constant("Plane", Primitive::Plane)
        .Constant("Cube", Primitive::Cube)
        .Constant("Sphere", Primitive::Sphere)
        .Constant("Cylinder", Primitive::Cylinder)
        .Constant("Capsule", Primitive::Capsule);
}

} // namespace vantor
