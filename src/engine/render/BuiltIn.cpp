/*
 * Makes the engine's own textures, meshes, shaders and materials on request and keeps them in
 * function-level static references. The getters go through Provide, which makes an asset again
 * once its reference is empty. Enumerators double as indexes into the name tables and the static
 * arrays. Find goes from a name to a getter, and CreatePrimitive puts a mesh and the lit material
 * on a new object.
 */
#include "engine/render/BuiltIn.h"

#include "base/Error.h"
#include "base/Text.h"
#include "engine/render/BuiltInShaders.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "engine/world/SceneObject.h"

namespace vantor::engine {
namespace {

// In the order of the enumerators, since IndexOf and FindKind cast between position and value:
// Primitive::Sphere is 3, and so is the place of "Sphere".
constexpr std::array<std::string_view, 6> kPrimitiveNames = {"Quad", "Plane", "Cube", "Sphere", "Cylinder", "Capsule"};
constexpr std::array<std::string_view, 8> kShaderNames = {
    "Interface", "Unlit", "UnlitTransparent", "Additive", "Lit", "Sky", "Copy", "Error"};

/// Makes the asset if it is not there yet, or if somebody destroyed it.
template <class T, class Make>
T& Provide(Ref<T>& kept, std::string_view name, Make make) {
    if (!kept) {
        kept = make();
        kept->SetName(std::string(name));
        kept->SetHidden(true);
    }
    return *kept;
}

// The array is passed only for its size. A negative kind becomes a huge unsigned number, so one
// comparison rejects both ends.
template <class Kind, std::size_t N>
std::size_t IndexOf(Kind kind, const std::array<std::string_view, N>&) {
    if (static_cast<std::size_t>(kind) >= N)
        throw Error("there is no built-in asset of kind {}", static_cast<int>(kind));
    return static_cast<std::size_t>(kind);
}

// The position found becomes the enumerator: "cube" matches at 2, which is Primitive::Cube.
template <class Kind, std::size_t N>
std::optional<Kind> FindKind(std::string_view name, const std::array<std::string_view, N>& names) {
    const auto found =
        std::find_if(names.begin(), names.end(), [&](auto each) { return EqualsIgnoreCase(each, name); });
    return found == names.end() ? std::nullopt : std::optional(static_cast<Kind>(found - names.begin()));
}

Texture2D& ProvidePixel(Ref<Texture2D>& kept, std::string_view name, const Color& color) {
    return Provide(kept, name, [&] { return &Create<Texture2D>(Picture{1, 1, {ToColor32(color)}}); });
}

} // namespace

Texture2D& BuiltIn::GetWhiteTexture() {
    static Ref<Texture2D> texture;
    return ProvidePixel(texture, "White", kWhite);
}

Texture2D& BuiltIn::GetBlackTexture() {
    static Ref<Texture2D> texture;
    return ProvidePixel(texture, "Black", kClear);
}

Mesh& BuiltIn::GetMesh(Primitive primitive) {
    static std::array<Ref<Mesh>, kPrimitiveNames.size()> meshes;
    const std::size_t index = IndexOf(primitive, kPrimitiveNames);
    return Provide(meshes[index], kPrimitiveNames[index], [&] {
        Mesh& mesh = Create<Mesh>();
        BuildPrimitive(primitive, mesh);
        return &mesh;
    });
}

Shader& BuiltIn::GetShader(BuiltInShader shader) {
    static std::array<Ref<Shader>, kShaderNames.size()> shaders;
    const std::size_t index = IndexOf(shader, kShaderNames);
    return Provide(shaders[index], kShaderNames[index], [&] { return &Create<Shader>(GetBuiltInShaderText(shader)); });
}

Material& BuiltIn::GetMaterial(BuiltInShader shader) {
    static std::array<Ref<Material>, kShaderNames.size()> materials;
    const std::size_t index = IndexOf(shader, kShaderNames);
    Material& material = Provide(materials[index], kShaderNames[index], [] { return &Create<Material>(); });
    // Kept apart from the making, so that a material that has lost its shader gets one again at
    // the next call.
    if (!material.GetShader())
        material.SetShader(&GetShader(shader));
    return material;
}

// A shader's name stands for two assets: the shader if the type accepts it, otherwise the
// material. The asset is made before the last check, so asking for "Cube" as a texture builds the
// mesh and still returns null.
Object* BuiltIn::Find(std::string_view name, const ClassInfo& type) {
    Object* found = nullptr;
    if (EqualsIgnoreCase(name, "White"))
        found = &GetWhiteTexture();
    else if (EqualsIgnoreCase(name, "Black"))
        found = &GetBlackTexture();
    else if (const auto primitive = FindKind<Primitive>(name, kPrimitiveNames))
        found = &GetMesh(*primitive);
    else if (const auto shader = FindKind<BuiltInShader>(name, kShaderNames))
        found = type.accepts(GetShader(*shader)) ? static_cast<Object*>(&GetShader(*shader)) : &GetMaterial(*shader);
    return found && type.accepts(*found) ? found : nullptr;
}

// The object is named after the mesh, such as "Cube". Its material is the shared one, so a change
// to that shows on everything else that uses it.
SceneObject& BuiltIn::CreatePrimitive(Primitive primitive, Transform* parent) {
    Mesh& mesh = GetMesh(primitive);
    SceneObject& object = SceneObject::Create(mesh.GetName(), parent);
    object.AddComponent<MeshFilter>().SetMesh(&mesh);
    object.AddComponent<MeshRenderer>().SetSharedMaterial(&GetMaterial(BuiltInShader::Lit));
    return object;
}

} // namespace vantor::engine
