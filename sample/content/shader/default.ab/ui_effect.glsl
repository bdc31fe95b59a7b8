// For effects inside the interface: unlit and blended, and cut off where a UIEffectController or a
// UIRectMaskController says that the scrolling area ends.
#pragma name Shader/UI-Effect
#pragma queue transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull off
#pragma zwrite off
#pragma property _Color 1 1 1 1
#pragma property _MinX -10
#pragma property _MinY -10
#pragma property _MaxX 10
#pragma property _MaxY 10
#pragma property _ClipRect -10 -10 10 10

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _MinX;
uniform float _MinY;
uniform float _MaxX;
uniform float _MaxY;
uniform vec4 _ClipRect;

varying vec2 vUv;
varying vec4 vColor;
varying vec2 vWorld;

#pragma vertex
void main() {
    vUv = aUv;
    vColor = aColor * _Color;
    vWorld = ObjectToWorld(aPosition).xy;
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
void main() {
    vec2 low = max(vec2(_MinX, _MinY), _ClipRect.xy);
    vec2 high = min(vec2(_MaxX, _MaxY), _ClipRect.zw);
    if (any(lessThan(vWorld, low)) || any(greaterThan(vWorld, high)))
        discard;
    oColor = texture(_MainTex, vUv) * vColor;
}
