// A Gaussian blur: across in the first pass, up and down in the second.
#pragma name Hidden/Skarn/Blur
varying vec2 vUv;

#pragma vertex
void main() {
    vUv = aUv;
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

vec4 Blur(vec2 direction) {
    vec2 texel = direction * _MainTex_TexelSize.xy;
    return 0.228 * texture(_MainTex, vUv) +
           0.316 * (texture(_MainTex, vUv + 1.385 * texel) + texture(_MainTex, vUv - 1.385 * texel)) +
           0.070 * (texture(_MainTex, vUv + 3.231 * texel) + texture(_MainTex, vUv - 3.231 * texel));
}

#pragma pass
#pragma fragment
void main() {
    oColor = Blur(vec2(1.0, 0.0));
}

#pragma pass
#pragma fragment
void main() {
    oColor = Blur(vec2(0.0, 1.0));
}
