#pragma once

#include <string_view>

namespace vantor::engine {

class Material;
class Mesh;
class Object;
class SceneObject;
class Shader;
class Texture2D;
class Transform;
struct ClassInfo;

/// Centred on the origin. The quad (facing -z), the cube and the sphere are 1 across; the plane (facing up) is 10;
/// the cylinder and the capsule are 1 across and 2 high.
enum class Primitive { Quad, Plane, Cube, Sphere, Cylinder, Capsule };

/// All take _MainTex, _MainTex_ST (scale and offset) and _Color, and multiply in the vertex colour.
enum class BuiltInShader {
    /// Blended, two-sided, ignoring depth. Also takes _AlphaTex (its red multiplies alpha), _Cutoff (less alpha is
    /// discarded; for stencil masks) and _ClipRect (min x, min y, max x, max y in the world).
    Interface,
    Unlit,
    /// Blended and two-sided; tests depth and does not write it.
    UnlitTransparent,
    /// The same, adding its light.
    Additive,
    /// The main light, ambient light or a lightmap, and fog. Also takes _Cutoff.
    Lit,
    /// A sky that shades from _GroundColor through _HorizonColor to _SkyColor.
    Sky,
    /// Replaces the target's pixels; what a blit without a material uses.
    Copy,
    /// Plain magenta.
    Error,
};

/// The assets that the engine brings along: hidden, shared by everyone, and made when first asked for. Copy one
/// before changing it.
class BuiltIn {
public:
    static Texture2D& GetWhiteTexture();
    /// Transparent black.
    static Texture2D& GetBlackTexture();
    static Mesh& GetMesh(Primitive primitive);
    static Shader& GetShader(BuiltInShader shader);
    /// A material with that shader's defaults.
    static Material& GetMaterial(BuiltInShader shader);

    /// What content means by "builtin:NAME": "White", "Black", a primitive, or a shader or its material, each spelt
    /// as its enumerator in any letter case. Null if there is no such `type`.
    static Object* Find(std::string_view name, const ClassInfo& type);

    /// A new object that shows the primitive with the lit material.
    static SceneObject& CreatePrimitive(Primitive primitive, Transform* parent = nullptr);
};

} // namespace vantor::engine
