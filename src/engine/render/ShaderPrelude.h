/*
 * Supplies the GLSL declarations and helper functions that shaders can use without declaring them.
 * The common part holds uniforms, ambient light, fog and depth conversion; the vertex and fragment
 * parts add the inputs, outputs and transforms of their stage. The keyword table names the
 * switches that the text tests with #ifdef.
 */
#pragma once

// The text that precedes every shader's own. DrawState supplies the values.

#include <string_view>

namespace vantor::engine {

/// A keyword that the preludes test. A shader has it when its own code calls that prelude function, or always where
/// none is named, so that the others compile no variants for it.
struct PreludeKeyword {
    std::string_view name;
    std::string_view function;
};

// The names must match the #ifdef tests below, and the function its GLSL name, letter for letter.
inline constexpr PreludeKeyword kPreludeKeywords[] = {{"INSTANCING_ON", {}}, {"SKARN_HEIGHT_FOG", "ApplyFog"}};

// AmbientLight expects a unit normal: y = 0.5 mixes equator and sky in halves. ApplyFog lays
// distance fog over any height fog. Mode 1 is linear: start 10, end 50 and range 30 give a clarity
// of 0.5, and the 1e-4 avoids a division by zero where start equals end. Mode 2 is exponential,
// any other nonzero mode squares the exponent. LinearEyeDepth mixes reciprocals for a perspective
// camera: planes 1 and 100 turn depth 0.5 into about 1.98, but into 50.5 for an orthographic one.
inline constexpr std::string_view kCommonPrelude = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp samplerCube;

uniform mat4 uView, uProjection, uViewProjection;
uniform vec3 uCameraPosition, uLightDirection, uLightColor;
uniform vec2 uCameraPlanes, uTargetSize;
uniform float uTime, uOrthographic;
uniform vec4 uAmbient[3]; // Sky, equator, ground.
uniform vec4 uFog;        // Mode or 0, density, start, end.
uniform vec4 uFogColor, uLightmapST;
uniform sampler2D uCameraDepth, uLightmap;

vec3 AmbientLight(vec3 normal) {
    return mix(uAmbient[1].rgb, normal.y > 0.0 ? uAmbient[0].rgb : uAmbient[2].rgb, abs(normal.y));
}

#ifdef SKARN_HEIGHT_FOG
uniform vec4 _HeightFogParam; // Density, falloff with height, the height below which it is thickest, start distance.
#endif

vec3 ApplyFog(vec3 color, vec3 worldPosition) {
#ifdef SKARN_HEIGHT_FOG
    float path = max(distance(worldPosition, uCameraPosition) - _HeightFogParam.w, 0.0);
    float thinning = exp(-_HeightFogParam.y * max(worldPosition.y - _HeightFogParam.z, 0.0));
    color = mix(color, uFogColor.rgb, uFogColor.a * (1.0 - exp(-_HeightFogParam.x * thinning * path)));
#endif
    if (uFog.x == 0.0)
        return color;
    float range = distance(worldPosition, uCameraPosition);
    float thickness = uFog.y * range;
    float clarity = uFog.x == 1.0 ? (uFog.w - range) / max(uFog.w - uFog.z, 1e-4)
                                  : exp(uFog.x == 2.0 ? -thickness : -thickness * thickness);
    return mix(uFogColor.rgb, color, clamp(clarity, 0.0, 1.0));
}

float LinearEyeDepth(float depth) {
    return uOrthographic > 0.0 ? mix(uCameraPlanes.x, uCameraPlanes.y, depth)
                               : 1.0 / mix(1.0 / uCameraPlanes.x, 1.0 / uCameraPlanes.y, depth);
}
)";

// With INSTANCING_ON the macro turns uObjectToWorld into a per-instance input, so shader code
// reads the same either way. In NormalToWorld, a scale of 2 along x halves the normal's x before
// it is normalised: (1, 1, 0) points along (0.5, 1, 0). The 1e-12 limits prevent division by zero
// for a flattened axis or a zero normal.
inline constexpr std::string_view kVertexPrelude = R"(
#define varying out
in vec3 aPosition, aNormal;
in vec2 aUv;
in vec4 aUv2, aColor;
#ifdef INSTANCING_ON
in mat4 aObjectToWorld;
#define uObjectToWorld aObjectToWorld
#else
uniform mat4 uObjectToWorld;
#endif

vec3 ObjectToWorld(vec3 position) {
    return (uObjectToWorld * vec4(position, 1.0)).xyz;
}

vec4 ObjectToClip(vec3 position) {
    return uViewProjection * vec4(ObjectToWorld(position), 1.0);
}

// Dividing by the squared scale of each axis is the inverse transpose of a matrix without shear.
vec3 NormalToWorld(vec3 normal) {
    mat3 axes = mat3(uObjectToWorld);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 world = axes * (normal / max(squares, 1e-12));
    return world / max(length(world), 1e-12);
}
)";

// Here varying becomes an input, so one declaration in the code shared by both stages links them.
inline constexpr std::string_view kFragmentPrelude = R"(
#define varying in
out vec4 oColor;
)";

} // namespace vantor::engine
