#pragma once

#include "engine/render/PropertyBlock.h"

#include <limits>

namespace vantor::engine {

class GpuProgram;
class KeywordSet;
struct ShaderPass;
struct ShaderSource;
struct ShaderTechnique;

/// A .glsl file: GLSL ES 3.00 without a version line, divided up by `#pragma` lines. It owns the programs that it
/// compiles, one for each pass and set of keywords, when they are first drawn with. One that fails to compile is
/// logged, and draws in magenta.
///
///     #pragma name Scene/Glass
///     #pragma queue transparent
///     #pragma property _Color 1 1 1 0.5
///     #pragma blend SrcAlpha OneMinusSrcAlpha
///     #pragma zwrite off
///     uniform vec4 _Color;
///     uniform sampler2D _MainTex;
///     varying vec2 vUv;
///     #pragma vertex
///     void main() { vUv = aUv; gl_Position = ObjectToClip(aPosition); }
///     #pragma fragment
///     void main() { oColor = texture(_MainTex, vUv) * _Color; }
///
/// For the whole file:
///   name TEXT            what GetName and Find go by; without it, the asset's name
///   queue Q              a number, or background, opaque (the default), cutout, transparent or overlay
///   property NAME VALUE  the value where a material sets none: up to four numbers, or white or black for a texture.
///                        Such a property is never taken from the globals.
/// Its parts, each of which inherits the code, tags and state written before the first of its kind:
///   technique [LOD]      starts an alternative; the first whose level of detail is allowed is drawn with
///   pass                 starts a pass of the technique; an object is drawn once with each
///   vertex, fragment     what follows belongs to that stage alone
/// Tags and state:
///   tag KEY VALUE        what replacement shaders match techniques by. RenderType follows the queue unless given:
///                        Opaque, TransparentCutout or Transparent.
///   blend off | SRC DST  Zero, One, SrcColor, OneMinusSrcColor, SrcAlpha, OneMinusSrcAlpha, DstColor, DstAlpha
///   cull back|front|off      zwrite on|off      ztest Less|LessEqual|Equal|Greater|GreaterEqual|NotEqual|Always|Never
///
/// Every name that an #if, #ifdef, #ifndef or #elif line tests is a keyword, defined while it is on globally or
/// for the material. The engine itself switches INSTANCING_ON and LIGHTMAP_ON.
///
/// A uniform is a float, int, bool, vec2, vec3, vec4 or mat4, an array of one of those, or a sampler2D or
/// samplerCube; the device refuses a program with any other. It takes its value from the draw's property block, else
/// the material, else the globals; else it is zero, or white for a sampler2D. In an instanced draw, a vertex input
/// `in vec4 _Name;` takes element i of the vector array _Name for instance i. `varying` stands for `out` or `in`, by
/// stage. All shaders are given:
///   vertex inputs  vec3 aPosition, aNormal; vec2 aUv; vec4 aUv2, aColor          fragment output  vec4 oColor
///   mat4 uObjectToWorld (vertex stage; the instance's when instancing), uView, uProjection, uViewProjection
///   vec3 uCameraPosition, uLightDirection (towards the light), uLightColor; float uTime
///   vec2 uCameraPlanes (near, far), uTargetSize (pixels); vec4 uFogColor
///   sampler2D uCameraDepth (after the opaque draws of a camera that asks for it), uLightmap; vec4 uLightmapST
///   vertex stage  vec4 ObjectToClip(vec3), vec3 ObjectToWorld(vec3), vec3 NormalToWorld(vec3)
///   both stages   vec3 AmbientLight(vec3 normal), vec3 ApplyFog(vec3 color, vec3 worldPosition),
///                 float LinearEyeDepth(float valueOfCameraDepth)
/// ApplyFog adds the fog of the render settings. While the keyword SKARN_HEIGHT_FOG is on it first adds height fog,
/// of the strength uFogColor.a, from vec4 _HeightFogParam: density, falloff with height, the height below which it
/// is thickest, and the distance at which it starts. A shader declares neither.
/// Projection matrices need no adjusting for the device: clip space runs from -1 to 1 on every axis, y up.
class Shader final : public Asset {
public:
    /// Throws Error, naming the line, for a bad pragma or a pass that lacks a stage.
    explicit Shader(std::string_view text);
    ~Shader() override;

    /// A built-in or loaded shader by its name, or null. Not for every frame.
    static Shader* Find(std::string_view name);

    const std::string& GetName() const override;

    int GetRenderQueue() const;
    /// Whether the text declares it, as a property or as a uniform.
    bool HasProperty(PropertyKey key) const;
    const PropertyBlock& GetDefaults() const;

    /// This shader's own limit; the global one holds as well.
    int GetMaximumLod() const { return mMaximumLod; }
    void SetMaximumLod(int lod) { mMaximumLod = lod; }

    /// The technique in force; null if every one is above the limits, and then nothing is drawn. Given a tag, the
    /// first allowed one that has that value for it.
    const ShaderTechnique* GetTechnique(std::string_view tag = {}, std::string_view value = {}) const;
    int GetPassCount() const;

    /// Whether the passes in force compile with the global keywords. True where nothing is drawn.
    bool IsSupported();

    /// For the renderer; null if it does not compile. `extra` holds the keywords that the engine switches.
    GpuProgram* GetProgram(const ShaderPass& pass, const KeywordSet& material, const KeywordSet& extra);

private:
    struct Variant;

    void OnDestroy() override;

    std::unique_ptr<const ShaderSource> mSource;
    std::vector<Variant> mVariants;
    int mMaximumLod = std::numeric_limits<int>::max();
};

} // namespace vantor::engine
