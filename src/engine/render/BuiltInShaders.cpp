/*
 * Puts the source text of the built-in shaders together from shared pieces. The order matters:
 * render state comes first, then kSurface with the properties, the vertex stage and the start of
 * the fragment stage, and last a main function that can call Surface.
 */
#include "engine/render/BuiltInShaders.h"

namespace vantor::engine {
namespace {

constexpr const char* kBlended = R"(
#pragma queue transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull off
#pragma zwrite off
)";

/// Everything up to the fragment stage's main function. What a shader does not read is compiled away.
constexpr const char* kSurface = R"(
#pragma property _MainTex white
#pragma property _MainTex_ST 1 1 0 0
#pragma property _Color 1 1 1 1
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST, _Color;
varying vec2 vUv, vLightmapUv;
varying vec4 vColor;
varying vec3 vLocal, vWorld, vNormal;
#pragma vertex
void main() {
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vLightmapUv = aUv2.xy * uLightmapST.xy + uLightmapST.zw;
    vColor = aColor * _Color;
    vLocal = aPosition;
    vWorld = ObjectToWorld(aPosition);
    vNormal = NormalToWorld(aNormal);
    gl_Position = ObjectToClip(aPosition);
}
#pragma fragment
vec4 Surface() { return texture(_MainTex, vUv) * vColor; }
)";

constexpr const char* kUnlit = "void main() { oColor = Surface(); }";

// The defaults change nothing: white multiplies alpha by 1, no alpha from 0 up is less than a
// cutoff of 0, and the rectangle spans a billion units each way. Discarding, unlike an alpha of 0,
// also keeps the pixel out of the stencil buffer.
constexpr const char* kInterface = R"(
#pragma ztest Always
#pragma property _AlphaTex white
#pragma property _Cutoff 0
#pragma property _ClipRect -1e9 -1e9 1e9 1e9
uniform sampler2D _AlphaTex;
uniform float _Cutoff;
uniform vec4 _ClipRect;
void main() {
    oColor = Surface();
    oColor.a *= texture(_AlphaTex, vUv).r;
    if (oColor.a < _Cutoff || any(lessThan(vWorld.xy, _ClipRect.xy)) || any(greaterThan(vWorld.xy, _ClipRect.zw)))
        discard;
}
)";

// A lightmap replaces both the ambient and the main light. The lower bound on the length keeps a
// zero normal from dividing by zero; it stays zero and gets no main light. The alpha written is 1.
constexpr const char* kLit = R"(
#pragma property _Cutoff 0
uniform float _Cutoff;
void main() {
    vec4 surface = Surface();
    if (surface.a < _Cutoff)
        discard;
#ifdef LIGHTMAP_ON
    vec3 light = texture(uLightmap, vLightmapUv).rgb;
#else
    vec3 normal = vNormal / max(length(vNormal), 1e-6);
    vec3 light = AmbientLight(normal) + uLightColor * max(dot(normal, uLightDirection), 0.0);
#endif
    oColor = vec4(ApplyFog(surface.rgb * light, vWorld), 1.0);
}
)";

// The height runs from -1 straight down to 1 straight up. The square root makes the colour leave
// the horizon quickly: at a height of 0.25 it is already halfway to the sky colour.
constexpr const char* kSky = R"(
#pragma queue background
#pragma property _SkyColor 0.25 0.45 0.85 1
#pragma property _HorizonColor 0.75 0.85 0.95 1
#pragma property _GroundColor 0.35 0.33 0.3 1
uniform vec4 _SkyColor, _HorizonColor, _GroundColor;
void main() {
    float height = normalize(vLocal).y;
    oColor = Surface() * mix(_HorizonColor, height > 0.0 ? _SkyColor : _GroundColor, sqrt(abs(height)));
}
)";

} // namespace

std::string GetBuiltInShaderText(BuiltInShader shader) {
    // A std::string, so that the literals on either side of it can be joined with +.
    const std::string surface = kSurface;
    switch (shader) {
    case BuiltInShader::Interface: return kBlended + surface + kInterface;
    case BuiltInShader::Unlit: return surface + kUnlit;
    case BuiltInShader::UnlitTransparent: return kBlended + surface + kUnlit;
    // The second blend line has to come after the one in kBlended, which it replaces.
    case BuiltInShader::Additive: return kBlended + surface + "#pragma blend SrcAlpha One\n" + kUnlit;
    case BuiltInShader::Lit: return surface + kLit;
    case BuiltInShader::Sky: return surface + kSky;
    case BuiltInShader::Copy: return "#pragma cull off\n#pragma ztest Always\n#pragma zwrite off\n" + surface + kUnlit;
    // Shares the magenta text below with values outside the enumeration.
    case BuiltInShader::Error: break;
    }
    return "#pragma cull off\n" + surface + "void main() { oColor = vec4(1, 0, 1, 1); }";
}

} // namespace vantor::engine
