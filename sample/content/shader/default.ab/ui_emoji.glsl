// Emoji text in one draw. A quad with the colour (0, 0, 0, 0) is an emoji, one with u = 2 is an underline, and the
// others are glyphs.
#pragma name Interface/Emoji
#pragma queue transparent
#pragma property _UseGray 0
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
uniform sampler2D _ImageTex;
uniform sampler2D _ImageAlphaTex;
uniform float _UseGray;

void main() {
    vec4 glyph = vColor * texture(_MainTex, vUv);
    vec4 emoji = texture(_ImageTex, vUv) * vec4(1.0, 1.0, 1.0, texture(_ImageAlphaTex, vUv).r);
    oColor = vColor == vec4(0.0) ? emoji : vUv.x > 1.5 ? vColor : glyph;
    oColor.rgb = mix(oColor.rgb, vec3(dot(oColor.rgb, vec3(0.299, 0.587, 0.114))), _UseGray);
}
