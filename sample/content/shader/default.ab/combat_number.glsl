// The glyphs of the combat numbers: each instance is a quad measured in screen pixels from its number's world position.
#pragma name Interface/CombatNumber
#pragma queue overlay
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull off
#pragma zwrite off
#pragma ztest Always

varying vec2 vUv;
varying float vAlpha;

#pragma vertex
uniform vec4 _Screen; // 2 / width, 2 / height, width, height
in vec4 _ST;          // the glyph in the texture: size, corner
in vec4 _Data;        // offset, size
in vec4 _Data2;       // the number's scale, alpha

void main() {
    vec2 pixels = (_Data.xy + aPosition.xy * _Data.zw) * _Data2.xy;
    gl_Position = ObjectToClip(vec3(0.0));
    gl_Position.xy += pixels * _Screen.xy * gl_Position.w;
    vUv = _ST.zw + aUv * _ST.xy;
    vAlpha = _Data2.w;
}

#pragma fragment
uniform sampler2D _MainTex;

void main() {
    oColor = texture(_MainTex, vUv);
    oColor.a *= vAlpha;
}
