// Ground, rocks and buildings: lit by the sun or a lightmap, shadowed by the shadow camera, wet in rain, white in snow.
#pragma name Sample/Ground
#pragma property _Color 1 1 1 1
#pragma property _MainTex white
#pragma property _MainTex_ST 1 1 0 0
varying vec3 vWorld;
varying vec3 vNormal;
varying vec4 vUv;
varying vec3 vTint;

#pragma vertex
uniform vec4 _MainTex_ST;

void main() {
    vWorld = ObjectToWorld(aPosition);
    vNormal = NormalToWorld(aNormal);
    vUv = vec4(aUv * _MainTex_ST.xy + _MainTex_ST.zw, aUv2.xy * uLightmapST.xy + uLightmapST.zw);
    vTint = aColor.rgb;
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform mat4 ShadowProjectionMatrix, ShadowCorrectMatrix;
uniform sampler2D ShadowDepthTexture;
uniform float _ShadowMaskType;
uniform float _WeatherType;
uniform vec4 _WeatherParams, _WeatherParams2, _SnowColor;
uniform sampler2D _WeatherTex;

// 1 in the sun. The lower tiers, where _ShadowMaskType is 1, get a hard edge.
float Sunlight() {
    vec4 p = ShadowCorrectMatrix * (ShadowProjectionMatrix * vec4(vWorld, 1.0));
    if (p.w <= 0.0 || any(greaterThan(abs(p.xyz / p.w - 0.5), vec3(0.5))))
        return 1.0;
    p /= p.w;
    float spread = (1.0 - _ShadowMaskType) * 0.0007;
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 corner = vec2(i % 2, i / 2) * 2.0 - 1.0;
        lit += 0.25 * step(p.z - 0.006, textureLod(ShadowDepthTexture, p.xy + corner * spread, 0.0).r);
    }
    return lit;
}

void main() {
    vec3 albedo = texture(_MainTex, vUv.xy).rgb * _Color.rgb * vTint;
    vec3 normal = normalize(vNormal);
    vec3 shine = vec3(0.0);
#ifdef GLOBAL_WEATHER
    float exposed = smoothstep(0.3, 0.8, normal.y);
    if (_WeatherType < 0.5) {
        // _WeatherParams2 is ripple tiling, damping, wetness and gloss; _WeatherParams.w the strength of the glint.
        float wet = _WeatherParams2.z * exposed;
        vec2 ripple = texture(_WeatherTex, vWorld.xz * _WeatherParams2.x).rg * 2.0 - 1.0;
        ripple *= 1.0 - smoothstep(8.0, 25.0, distance(vWorld, uCameraPosition)); // Further off they only flicker.
        normal = normalize(normal + vec3(ripple.x, 0.0, ripple.y) * wet);
        albedo *= 1.0 - 0.5 * wet;
        vec3 bounce = reflect(normalize(vWorld - uCameraPosition), normal);
        float glint = pow(max(dot(bounce, uLightDirection), 0.0), exp2(2.0 + 6.0 * _WeatherParams2.w));
        shine = (uLightColor * glint + AmbientLight(bounce) * pow(1.0 - abs(bounce.y), 3.0)) * wet * _WeatherParams.w;
    } else {
        // _WeatherParams.z is the share that is covered; the noise decides where the snow lies first.
        float noise = texture(_WeatherTex, vWorld.xz * 0.1).r;
        albedo = mix(albedo, _SnowColor.rgb, exposed * smoothstep(0.0, 0.25, _WeatherParams.z * 1.25 - noise));
    }
#endif
#ifdef LIGHTMAP_ON
    vec3 light = texture(uLightmap, vUv.zw).rgb * mix(0.6, 1.0, Sunlight());
#else
    vec3 light = AmbientLight(normal) + uLightColor * max(dot(normal, uLightDirection), 0.0) * Sunlight();
#endif
    oColor = vec4(ApplyFog(albedo * light + shine, vWorld), 1.0);
}
