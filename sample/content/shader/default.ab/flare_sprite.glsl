// The lens flare's sprites. Their positions are on the screen already; aUv2 holds the element's alpha and the fade.
#pragma name Sample/FlareSprite
#pragma queue overlay
#pragma blend SrcAlpha One
#pragma cull off
#pragma zwrite off
#pragma ztest Always
varying vec2 vUv;
varying vec4 vColor;

#pragma vertex
uniform sampler2D _AlphaTex;

void main() {
    vUv = aUv;
    vColor = aColor;
    vColor.a *= aUv2.x * aUv2.y * texture(_AlphaTex, vec2(0.5)).r;
    gl_Position = vec4(aPosition, 1);
}

#pragma fragment
uniform sampler2D _MainTex;

void main() {
    oColor = texture(_MainTex, vUv) * vColor;
}
