// One brush mark of the sky painter.
#pragma name Hidden/Skarn/WorldToEquirectangular New
#pragma cull off
#pragma blend SrcAlpha OneMinusSrcAlpha
varying vec2 vUv;

#pragma vertex
uniform mat4 _CustomSkyVP, _ElementO2W;

void main() {
    vUv = aUv;
    gl_Position = _CustomSkyVP * (_ElementO2W * vec4(aPosition, 1.0));
}

#pragma fragment
uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
    oColor = texture(_MainTex, vUv) * _Color;
}
