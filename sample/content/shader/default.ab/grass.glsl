// Blades that sway in the wind, lean away from the roles and grow out of the ground's colour. The mesh's v runs from
// 0 at the root to 1 at the tip; a plain quad is narrowed to a point.
#pragma name Sample/Grass
#pragma property _Color 0.24 0.42 0.14 1
#pragma property _TipColor 0.6 0.78 0.3 1
#pragma property _Taper 0.95
#pragma cull off
varying vec3 vColor;

#pragma vertex
uniform vec4 _Color, _TipColor, _WindData, _GrassArea;
uniform float _Taper, _EngineTime, _RoleCount;
uniform vec4 _RolesPosition[10];
uniform sampler2D _BakedGroundTexture;
uniform mat4 _WorldPosToBakedMapMatrix;
uniform float _WeatherType;
uniform vec4 _WeatherParams, _SnowColor;
uniform mat4 ShadowProjectionMatrix, ShadowCorrectMatrix;
uniform sampler2D ShadowDepthTexture;

// 1 in the sun. A blade is too thin to need more than one look at the shadow map.
float Sunlight(vec3 world) {
    vec4 p = ShadowCorrectMatrix * (ShadowProjectionMatrix * vec4(world, 1.0));
    if (p.w <= 0.0 || any(greaterThan(abs(p.xyz - 0.5), vec3(0.5))))
        return 1.0;
    return step(p.z - 0.006, textureLod(ShadowDepthTexture, p.xy, 0.0).r);
}

void main() {
#ifdef OUTSIZE_TIME
    float time = _EngineTime;
#else
    float time = uTime;
#endif
    float tip = aUv.y;
    vec3 root = ObjectToWorld(vec3(0.0));
    vec3 world = ObjectToWorld(aPosition * vec3(1.0 - _Taper * tip, 1.0, 1.0));
    float gust = 0.5 + 0.5 * sin(6.28319 * time * _WindData.w - 0.7 * dot(root.xz, _WindData.xy));
    world.xz += _WindData.xy * _WindData.z * gust * tip * tip;

    for (int i = 0; i < int(_RoleCount); ++i) {
        vec3 away = root - _RolesPosition[i].xyz;
        float press = (1.0 - smoothstep(0.7, 1.5, length(away) / _RolesPosition[i].w)) * tip;
        world.xz += away.xz / max(length(away.xz), 0.01) * press * 0.4;
        world.y = mix(world.y, root.y, 0.7 * press);
    }

    // The baked map covers -1 to 1 of its matrix; _GrassArea is its extent in the world, as min x, min z, max x, max z.
    vec3 albedo = mix(_Color.rgb, _TipColor.rgb, tip) * (0.85 + 0.15 * sin(root.x * 37.0 + root.z * 61.0));
#ifdef BACK_GRASS_MAP
    if (root.xz == clamp(root.xz, _GrassArea.xy, _GrassArea.zw)) {
        vec2 uv = (_WorldPosToBakedMapMatrix * vec4(root, 1.0)).xy * 0.5 + 0.5;
        albedo = mix(textureLod(_BakedGroundTexture, uv, 0.0).rgb, albedo, 0.6 * tip);
    }
#endif
#ifdef GLOBAL_WEATHER
    albedo = _WeatherType < 0.5 ? albedo * 0.8 : mix(albedo, _SnowColor.rgb, _WeatherParams.z);
#endif
    // Lit like the ground below, so that a field looks like one surface.
    vec3 light = AmbientLight(vec3(0.0, 1.0, 0.0)) + uLightColor * max(uLightDirection.y, 0.0) * Sunlight(world);
    vColor = ApplyFog(albedo * light, world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}

#pragma fragment
void main() {
    oColor = vec4(vColor, 1.0);
}
