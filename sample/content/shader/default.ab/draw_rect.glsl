// Stretches the scaled scene over the screen. The quad comes in clip space.
#pragma name Sample/DrawRect
#pragma cull off
#pragma ztest Always
#pragma zwrite off
varying vec2 vUv;

#pragma vertex
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition, 1.0);
}

#pragma fragment
uniform sampler2D _MainTex;

void main() {
    oColor = vec4(texture(_MainTex, vUv).rgb, 1.0);
}
