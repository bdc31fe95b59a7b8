// Images and texts without their colours, for what cannot be used now.
#pragma name Interface/Gray
#pragma queue transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull off
#pragma zwrite off
#pragma ztest Always

varying vec2 vUv;
varying vec4 vColor;

#pragma vertex
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
uniform sampler2D _MainTex;
uniform sampler2D _AlphaTex;
uniform float _Cutoff;

void main() {
    vec4 color = vColor * texture(_MainTex, vUv);
    oColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a * texture(_AlphaTex, vUv).r);
    if (oColor.a < _Cutoff)
        discard;
}
