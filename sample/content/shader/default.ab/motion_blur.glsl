// Lays the new image over the trail of the earlier ones.
#pragma name Sample/MotionBlur
#pragma blend SrcAlpha OneMinusSrcAlpha
varying vec2 vUv;

#pragma vertex
void main() {
    vUv = aUv;
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
uniform sampler2D _MainTex;
uniform float _Factor;

void main() {
    oColor = vec4(texture(_MainTex, vUv).rgb, _Factor);
}
