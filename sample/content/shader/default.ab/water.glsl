// A level water surface. The lowest level of detail is flat; the others have wavelets and glints.
#pragma name Sample/Water
#pragma queue transparent
#pragma property _Color 0.08 0.3 0.38 0.85
#pragma property _Reflectivity 0.35
#pragma property _Waves 0.08
#pragma property _ShoreDepth 0.8
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma zwrite off
uniform float _EngineTime, _Waves;
varying vec3 vWorld;

// Each wave comes round a whole number of times before the clock wraps.
float Phase(vec2 at, vec2 wave, float turns) {
    return dot(at, wave) + _EngineTime * turns * (6.28319 / 90.0);
}

#pragma vertex
void main() {
    vWorld = ObjectToWorld(aPosition);
#if defined(WATER_VERTEX_DISPLACEMENT_ON) && !defined(WATER_VERTEX_DISPLACEMENT_OFF)
    vWorld.y += _Waves * sin(Phase(vWorld.xz, vec2(0.6, 0.3), 18.0));
#endif
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}

#pragma fragment
uniform vec4 _Color, _WorldLightDir;
uniform float _Reflectivity, _ShoreDepth;
uniform sampler2D _ReflectionTex;

vec4 Shade(vec2 slope, float glints) {
    vec2 screen = gl_FragCoord.xy / uTargetSize;
    vec3 bounce = reflect(normalize(vWorld - uCameraPosition), normalize(vec3(slope.x, 1.0, slope.y)));
#if defined(WATER_REFLECTIVE) && !defined(WATER_SIMPLE)
    vec3 mirrored = texture(_ReflectionTex, screen + slope * 0.06).rgb;
#else
    vec3 mirrored = AmbientLight(bounce) + 0.3 * uLightColor;
#endif
    float fresnel = mix(_Reflectivity, 1.0, pow(1.0 - abs(bounce.y), 5.0));
    vec3 color = mix(_Color.rgb * (AmbientLight(vec3(0.0, 1.0, 0.0)) + 0.7 * uLightColor), mirrored, fresnel);
    color += glints * pow(max(dot(bounce, -_WorldLightDir.xyz), 0.0), 900.0);
    float alpha = mix(_Color.a, 1.0, fresnel);
#if defined(WATER_EDGEBLEND_ON) && !defined(WATER_EDGEBLEND_OFF)
    float depth = LinearEyeDepth(texture(uCameraDepth, screen).r) - LinearEyeDepth(gl_FragCoord.z);
    alpha *= clamp(depth / _ShoreDepth, 0.0, 1.0);
#endif
    return vec4(ApplyFog(color, vWorld), alpha);
}

#pragma technique 300
#pragma fragment
vec2 Wavelet(vec2 wave, float turns) {
    return normalize(wave) * cos(Phase(vWorld.xz, wave, turns));
}

void main() {
    vec2 slope = Wavelet(vec2(2.1, 1.3), 24.0) + Wavelet(vec2(-1.7, 3.1), 31.0) + Wavelet(vec2(4.9, -2.3), 43.0);
    vec2 fine = Wavelet(vec2(11.3, 7.1), 71.0) + Wavelet(vec2(-6.7, 13.9), 83.0);
    oColor = Shade((slope + fine * 0.6) * _Waves * 0.4 / (1.0 + 0.03 * distance(vWorld, uCameraPosition)), 0.8);
}

#pragma technique 200
#pragma fragment
void main() {
    oColor = Shade(vec2(0.0), 0.0);
}
