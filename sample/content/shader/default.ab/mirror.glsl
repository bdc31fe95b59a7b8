// A polished floor. It shows the scene's one planar mirror or, with the keyword OWN_REFLECTION, the reflection that
// is put on its material.
#pragma name Sample/Mirror
#pragma property _Color 0.2 0.2 0.25 1
#pragma property _Reflectivity 0.6
#pragma property _ReflectionTex black
varying vec3 vWorld;

#pragma vertex
void main() {
    vWorld = ObjectToWorld(aPosition);
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
uniform vec4 _Color;
uniform float _Reflectivity, _SimpleReflection;
uniform mat4 _SkarnReflectionMatrix;
uniform sampler2D _SkarnReflectionTex, _ReflectionTex;

vec3 Mirrored() {
#ifdef OWN_REFLECTION
    return texture(_ReflectionTex, gl_FragCoord.xy / uTargetSize).rgb;
#else
    vec4 p = _SkarnReflectionMatrix * vec4(vWorld, 1.0);
    vec3 image = texture(_SkarnReflectionTex, 0.5 - 0.5 * p.xy / p.w).rgb;
    return _SimpleReflection > 0.5 ? AmbientLight(vec3(0.0, 1.0, 0.0)) : image;
#endif
}

void main() {
    oColor = vec4(ApplyFog(mix(_Color.rgb, Mirrored(), _Reflectivity), vWorld), 1.0);
}
