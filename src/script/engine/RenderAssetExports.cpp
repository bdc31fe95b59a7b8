/*
 * Gives scripts the things that rendering draws with: textures, shaders, materials and meshes.
 * Most members bind engine methods directly; the small functions at the top cover what cannot be
 * bound as it is, such as constructors, default arguments, plain data members and sizes of
 * containers. Values for every shader go through the one ShaderGlobals object, while a material's
 * own values go through the material. ExportRenderAssets is the way in and runs the texture and
 * shading parts before it registers meshes and the built-in shapes.
 */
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

// Stands in for the constructor, since C++ gives no way to take a constructor's address for the
// binding. Create returns a reference, which is passed on without taking ownership here.
Texture2D& NewTexture(int width, int height) {
    return Create<Texture2D>(width, height);
}

// Takes the texture as its first parameter, which lets the binding treat this free function as a
// method of the texture.
Bytes EncodeToPng(const Texture2D& texture) {
    return EncodePng(texture.ToPicture());
}

// 75 is used only when no quality is given; a number from the script goes to EncodeJpeg unchanged.
Bytes EncodeToJpeg(const Texture2D& texture, std::optional<int> quality) {
    return EncodeJpeg(texture.ToPicture(), quality.value_or(75));
}

// Leaving out depthBits passes 0, which means no depth buffer.
RenderTexture& NewRenderTexture(int width, int height, std::optional<int> depthBits) {
    return Create<RenderTexture>(width, height, depthBits.value_or(0));
}

// Takes the shader by reference and hands on its address, so the material is never made with a
// null shader from here.
Material& NewMaterial(Shader& shader) {
    return Create<Material>(&shader);
}

// The copy is made by Instantiate and is a separate material, so setting a property on it does not
// set it on the source.
Material& CopyMaterial(Material& source) {
    return Instantiate(source);
}

// Returns the count as a signed int, which saves scripts from fetching the vertices only to count
// them.
int CountVertices(const Mesh& mesh) {
    return static_cast<int>(mesh.GetVertices().size());
}

// Makes a static getter from a getter of PropertyBlock, so that one template serves floats,
// integers, vectors, colours and textures. The auto return type drops any reference, so a script
// gets a value and not a view into the shared block.
template <auto Get>
auto GetGlobal(PropertyKey key) {
    // ShaderGlobals::Get is the qualified static function and Get alone is the template parameter.
    // The parentheses around the member access are needed because a call binds tighter than the .*
    // operator.
    return (ShaderGlobals::Get().properties.*Get)(key);
}

// The counterpart of GetGlobal. Value cannot be worked out from Set when only the function's
// address is taken, so each registration names both, as in SetFloat with float, and the two have
// to match. Textures are passed as pointers.
template <auto Set, class Value>
void SetGlobal(PropertyKey key, Value value) {
    (ShaderGlobals::Get().properties.*Set)(key, value);
}

// The switch is a template parameter, so each instance takes the keyword alone: true becomes
// EnableKeyword and false becomes DisableKeyword.
template <bool Enabled>
void SetGlobalKeyword(std::string_view keyword) {
    ShaderGlobals::Get().keywords.Set(keyword, Enabled);
}

// Asks the shared keywords only; a keyword switched on for a single material is asked for through
// Material.
bool IsGlobalKeywordEnabled(std::string_view keyword) {
    return ShaderGlobals::Get().keywords.IsEnabled(keyword);
}

// maximumLod is a data member, and StaticProperty is given functions, so this and the setter below
// wrap it.
int GetGlobalMaximumLod() {
    return ShaderGlobals::Get().maximumLod;
}

// Stores the number as it is, with no check of its range, and it holds for every shader from then
// on.
void SetGlobalMaximumLod(int lod) {
    ShaderGlobals::Get().maximumLod = lod;
}

// Registers the texture base first, then the kinds that derive from it.
void ExportTextures(binding::Exports& lua) {
    // Width and height have a getter alone and so cannot be assigned. The filter and wrap modes
    // are described to scripts as bare numbers, without a class of named constants here, so
    // renumbering them would change the meaning of scripts already written.
    lua.Class<Texture, Asset>("Engine.Texture")
        .DescribeClass("A picture on the graphics device: the base of every texture.")
        .Property<&Texture::GetWidth>("width")
        .Describe("Its width in pixels.")
        .Property<&Texture::GetHeight>("height")
        .Describe("Its height in pixels.")
        .Property<&Texture::GetFilterMode, &Texture::SetFilterMode>("filterMode")
        .Describe("How it is sampled between pixels: 0 nearest, 1 bilinear.")
        .Property<&Texture::GetWrapMode, &Texture::SetWrapMode>("wrapMode")
        .Describe("What lies beyond its edges: 0 repeat, 1 clamp, 2 mirror.");

    // A script gets one of these from a size or, through Decode, from a file's bytes. isReadable
    // has no setter: MakeUnreadable is the way to change it, and no member here turns it back. To
    // save what a camera drew, a script calls ReadPixels with the render texture and then one of
    // the encoders.
    lua.Class<Texture2D, Texture>("Engine.Texture2D")
        .DescribeClass("A texture whose pixels scripts can read and write.")
        .Constructor<&NewTexture>()
        .Describe("Makes a texture of a width and height in pixels.", "width, height")
        .Static<&Texture2D::Decode>("Decode")
        .Describe("Makes a texture from a PNG or JPEG file's bytes; bad data is an error.", "file")
        .Property<&Texture2D::IsReadable>("isReadable")
        .Describe("Whether its pixels are kept for reading and writing.")
        .Method<&Texture2D::GetPixel>("GetPixel")
        .Describe("The colour at a pixel, from the bottom left; coordinates are clamped.", "x, y")
        .Method<&Texture2D::SetPixel>("SetPixel")
        .Describe("Sets the colour at a pixel; one outside does nothing.", "x, y, color")
        .Method<&Texture2D::ReadPixels>("ReadPixels")
        .Describe("Takes the size and the content of a render texture.", "source")
        .Method<&Texture2D::MakeUnreadable>("MakeUnreadable")
        .Describe("Keeps the pixels on the device alone; reading or writing them is an error from then on.")
        .Method<&EncodeToPng>("EncodeToPNG")
        .Describe("Its pixels as a PNG file.")
        .Method<&EncodeToJpeg>("EncodeToJPG")
        .Describe("Its pixels as a JPEG file, of a quality from 1 to 100, 75 unless given.", "quality");

    // Pixel access is not offered on this class; its content reaches scripts through ReadPixels of
    // a Texture2D.
    lua.Class<RenderTexture, Texture>("Engine.RenderTexture")
        .DescribeClass("A texture that a camera draws to.")
        .Constructor<&NewRenderTexture>()
        .Describe("Makes one of a width and height in pixels, with a depth buffer of so many bits, none unless given.",
                  "width, height, depthBits");
    lua.Class<Cubemap, Texture>("Engine.Cubemap").DescribeClass("A texture of six faces, for skies and reflections.");
}

// Registers the shader class, which also carries the values shared by all shaders, and then the
// material.
void ExportShading(binding::Exports& lua) {
    // The global functions are static and work on ShaderGlobals, whereas maximumLod belongs to one
    // shader. Both limits apply, so the lower one decides: with a global limit of 200 and a
    // shader's own of 300, a technique of level 250 is passed over. A property used often is best
    // turned into its number once with PropertyId and kept.
    lua.Class<Shader, Asset>("Engine.Shader")
        .DescribeClass(
            "A program of the graphics device that materials draw with, and the state shared by all shaders.")
        .Static<&Shader::Find>("Find")
        .Describe("A built-in or loaded shader by its name, or nil; not for every frame.", "name")
        .Static<&PropertyId>("PropertyId")
        .Describe("The number that names a property, faster than its name.", "name")
        .Static<&SetGlobalKeyword<true>>("EnableKeyword")
        .Describe("Switches a keyword on for every shader.", "keyword")
        .Static<&SetGlobalKeyword<false>>("DisableKeyword")
        .Describe("Switches a keyword off for every shader.", "keyword")
        .Static<&IsGlobalKeywordEnabled>("IsKeywordEnabled")
        .Describe("Whether a keyword is on for every shader.", "keyword")
        .Static<&GetGlobal<&PropertyBlock::GetFloat>>("GetGlobalFloat")
        .Describe("A number given to every shader.", "property")
        .Static<&GetGlobal<&PropertyBlock::GetInt>>("GetGlobalInt")
        .Describe("An integer given to every shader.", "property")
        .Static<&GetGlobal<&PropertyBlock::GetVector>>("GetGlobalVector")
        .Describe("A vector given to every shader.", "property")
        .Static<&GetGlobal<&PropertyBlock::GetColor>>("GetGlobalColor")
        .Describe("A colour given to every shader.", "property")
        .Static<&GetGlobal<&PropertyBlock::GetTexture>>("GetGlobalTexture")
        .Describe("A texture given to every shader, or nil.", "property")
        .Static<&SetGlobal<&PropertyBlock::SetFloat, float>>("SetGlobalFloat")
        .Describe("Gives every shader a number.", "property, value")
        .Static<&SetGlobal<&PropertyBlock::SetInt, int>>("SetGlobalInt")
        .Describe("Gives every shader an integer.", "property, value")
        .Static<&SetGlobal<&PropertyBlock::SetVector, Vec4>>("SetGlobalVector")
        .Describe("Gives every shader a vector.", "property, value")
        .Static<&SetGlobal<&PropertyBlock::SetColor, Color>>("SetGlobalColor")
        .Describe("Gives every shader a colour.", "property, value")
        .Static<&SetGlobal<&PropertyBlock::SetTexture, Texture*>>("SetGlobalTexture")
        .Describe("Gives every shader a texture.", "property, texture")
        .StaticProperty<&GetGlobalMaximumLod, &SetGlobalMaximumLod>("globalMaximumLod")
        .Describe("Techniques of a higher level of detail than this are passed over, in every shader.")
        .Property<&Shader::GetMaximumLod, &Shader::SetMaximumLod>("maximumLod")
        .Describe("This shader's own limit on the level of detail; the global one holds as well.");

    // Both constructors take one argument, so its type decides: a shader makes a new material and
    // a material makes a copy. Each value type has its own getter and setter, named like the
    // global ones but acting on this material alone.
    lua.Class<Material, Asset>("Engine.Material")
        .DescribeClass(
            "A shader with the values of its properties and keywords, which renderers and graphics draw with.")
        .Constructor<&NewMaterial, &CopyMaterial>()
        .Describe("Makes a material of a shader, or a copy of another material.", "shader | source")
        .Property<&Material::GetShader, &Material::SetShader>("shader")
        .Describe("The shader that it draws with.")
        .Property<&Material::GetRenderQueue, &Material::SetRenderQueue>("renderQueue")
        .Describe("When it is drawn among the others: the shader's unless set; a negative number goes back to that.")
        .Property<&Material::GetMainTexture, &Material::SetMainTexture>("mainTexture")
        .Describe("The texture of its main property.")
        .Method<&Material::HasProperty>("HasProperty")
        .Describe("Whether its shader declares the property.", "property")
        .Method<&Material::GetFloat>("GetFloat")
        .Describe("A number property.", "property")
        .Method<&Material::SetFloat>("SetFloat")
        .Describe("Sets a number property.", "property, value")
        .Method<&Material::GetInt>("GetInt")
        .Describe("An integer property.", "property")
        .Method<&Material::SetInt>("SetInt")
        .Describe("Sets an integer property.", "property, value")
        .Method<&Material::GetVector>("GetVector")
        .Describe("A vector property.", "property")
        .Method<&Material::SetVector>("SetVector")
        .Describe("Sets a vector property.", "property, value")
        .Method<&Material::GetColor>("GetColor")
        .Describe("A colour property.", "property")
        .Method<&Material::SetColor>("SetColor")
        .Describe("Sets a colour property.", "property, value")
        .Method<&Material::GetTexture>("GetTexture")
        .Describe("A texture property, or nil.", "property")
        .Method<&Material::SetTexture>("SetTexture")
        .Describe("Sets a texture property.", "property, texture")
        .Method<&Material::EnableKeyword>("EnableKeyword")
        .Describe("Switches a keyword of its shader on.", "keyword")
        .Method<&Material::DisableKeyword>("DisableKeyword")
        .Describe("Switches a keyword of its shader off.", "keyword")
        .Method<&Material::IsKeywordEnabled>("IsKeywordEnabled")
        .Describe("Whether a keyword of its shader is on.", "keyword");
}

} // namespace

// Runs the two helpers above and then adds the mesh and the shapes that GetPrimitive takes.
void ExportRenderAssets(binding::Exports& lua) {
    ExportTextures(lua);
    ExportShading(lua);

    // GetPrimitive is static and returns a built-in mesh, and no constructor is exported. The two
    // counts have getters only, so scripts can read them but not assign them.
    lua.Class<Mesh, Asset>("Engine.Mesh")
        .DescribeClass("Vertices and triangles, in one or more parts, that renderers draw.")
        .Static<&BuiltIn::GetMesh>("GetPrimitive")
        .Describe("The built-in mesh of a shape of Engine.Primitive.", "primitive")
        .Property<&CountVertices>("vertexCount")
        .Describe("How many vertices it has.")
        .Property<&Mesh::GetSubMeshCount>("subMeshCount")
        .Describe("How many parts it has, each drawn with its own material.");

    // The sizes matter when an object is scaled: a scale of 2 makes the cube 2 wide but the plane
    // 20, and a cylinder or capsule is already twice as high as it is wide.
    lua.Class<Primitive>("Engine.Primitive")
        .DescribeClass("The built-in shapes.")
        .Constant("Quad", Primitive::Quad)
        .Describe("A square of side 1, facing -z.")
        .Constant("Plane", Primitive::Plane)
        .Describe("A flat square of side 10, facing up.")
        .Constant("Cube", Primitive::Cube)
        .Describe("A cube of side 1.")
        .Constant("Sphere", Primitive::Sphere)
        .Describe("A ball of diameter 1.")
        .Constant("Cylinder", Primitive::Cylinder)
        .Describe("A cylinder of diameter 1 and height 2.")
        .Constant("Capsule", Primitive::Capsule)
        .Describe("A capsule of diameter 1 and height 2.");
}

} // namespace vantor
