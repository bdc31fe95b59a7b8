// Characters: the role lighting where a camera has it, a matcap from middle quality up, and a rim at high quality.
#pragma name Sample/Role
#pragma property _Color 1 1 1 1
#pragma property _MainTex white
#pragma property _Matcap 0
#pragma property _Rim 0.25
varying vec3 vWorld;
varying vec3 vNormal;
varying vec2 vUv;
varying vec3 vTint;

#pragma vertex
void main() {
    vWorld = ObjectToWorld(aPosition);
    vNormal = NormalToWorld(aNormal);
    vUv = aUv;
    vTint = aColor.rgb;
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
uniform vec4 _Color;
uniform sampler2D _MainTex, _GlobalMatcapTex;
uniform float _Matcap, _Rim;
uniform vec4 _ROLE_SHAr, _ROLE_SHAg, _ROLE_SHAb, _ROLE_SHBr, _ROLE_SHBg, _ROLE_SHBb, _ROLE_SHC;
uniform vec4 _RoleColor, _GlobalRoleParam;

vec3 RoleAmbient(vec3 n) {
#ifdef _ROLE_SH_AND_LIGHT
    vec3 linear = vec4(n, 1.0) * mat3x4(_ROLE_SHAr, _ROLE_SHAg, _ROLE_SHAb);
    vec3 quadratic = (n.xyzz * n.yzzx) * mat3x4(_ROLE_SHBr, _ROLE_SHBg, _ROLE_SHBb);
    return (linear + quadratic + _ROLE_SHC.rgb * (n.x * n.x - n.y * n.y)) * _RoleColor.rgb;
#else
    return AmbientLight(n);
#endif
}

void main() {
    vec3 normal = normalize(vNormal);
    vec3 light = RoleAmbient(normal) * (1.0 + _GlobalRoleParam.y);
    light += uLightColor * max(dot(normal, uLightDirection), 0.0) * (1.0 + _GlobalRoleParam.x);
    vec3 color = texture(_MainTex, vUv).rgb * _Color.rgb * vTint * light;
#if defined(MID_LEVEL) || defined(HEIGHT_LEVEL)
    color += texture(_GlobalMatcapTex, (mat3(uView) * normal).xy * 0.5 + 0.5).rgb * _Matcap;
#endif
#ifdef HEIGHT_LEVEL
    color += _Rim * pow(1.0 - clamp(dot(normal, normalize(uCameraPosition - vWorld)), 0.0, 1.0), 3.0);
#endif
#ifndef LOW_LEVEL
    color = ApplyFog(color, vWorld);
#endif
    oColor = vec4(color, 1.0);
}
