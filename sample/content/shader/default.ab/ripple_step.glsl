// One step of the wave equation, with a new raindrop. A height is red less green, and the height before it blue less
// alpha, so that a texture of zeros is calm water.
#pragma name Hidden/DynWaterImageEffect
varying vec2 vUv;

#pragma vertex
void main() {
    vUv = aUv;
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
uniform sampler2D _MainTex, _HeightPrev;
uniform vec4 _MainTex_TexelSize, _HitParams;
uniform float _Damping;

float Height(vec2 offset) {
    vec4 texel = texture(_MainTex, vUv + offset * _MainTex_TexelSize.xy);
    return texel.r - texel.g;
}

void main() {
    vec4 here = texture(_HeightPrev, vUv);
    float around = Height(vec2(1, 0)) + Height(vec2(-1, 0)) + Height(vec2(0, 1)) + Height(vec2(0, -1));
    float next = (around * 0.5 - (here.b - here.a)) * _Damping;
    float fromDrop = length(fract(vUv - _HitParams.xy + 0.5) - 0.5);
    next += _HitParams.w * (1.0 - smoothstep(0.0, 2.0 * _HitParams.z, fromDrop));
    // Rounded toward zero, or eight bits would keep the last tremor alive for ever.
    oColor = vec4(floor(max(vec2(next, -next), 0.0) * 255.0) / 255.0, here.rg);
}
