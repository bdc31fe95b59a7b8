// The tutorial's dimmed screen: the image's own colour everywhere but in the hole.
#pragma name Shader/UI-Guide
#pragma queue transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull off
#pragma zwrite off
#pragma ztest Always
#pragma property _CanvasUnits 100

// Min x, min y, max x, max y, in units of the canvas; and how many of those make one of the world's.
uniform vec4 _Area;
uniform float _CanvasUnits;
uniform sampler2D _MainTex;

varying vec2 vUv;
varying vec4 vColor;
varying vec2 vOnCanvas;

#pragma vertex
void main() {
    vUv = aUv;
    vColor = aColor;
    vOnCanvas = ObjectToWorld(aPosition).xy * _CanvasUnits;
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
void main() {
    if (all(greaterThanEqual(vOnCanvas, _Area.xy)) && all(lessThan(vOnCanvas, _Area.zw)))
        discard;
    oColor = texture(_MainTex, vUv) * vColor;
}
