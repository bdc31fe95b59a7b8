// The sky painter's background: the gradient, times the source cubemap turned about the vertical.
#pragma name Hidden/Skarn/GetReflection
#pragma cull off
varying vec3 vDirection;

#pragma vertex
uniform mat4 _CustomSkyVP;

void main() {
    vDirection = aPosition;
    gl_Position = _CustomSkyVP * vec4(aPosition, 1.0);
}

#pragma fragment
uniform samplerCube _CubeTex;
uniform vec4 _TopColor, _MidColor, _ButtomColor;
uniform float _Rotation;

void main() {
    vec3 d = normalize(vDirection);
    vec3 color = mix(_MidColor.rgb, d.y > 0.0 ? _TopColor.rgb : _ButtomColor.rgb, abs(d.y));
#ifndef GRADIENT_ONLY
    float c = cos(radians(_Rotation)), s = sin(radians(_Rotation));
    color *= texture(_CubeTex, vec3(c * d.x - s * d.z, d.y, s * d.x + c * d.z)).rgb;
#endif
    oColor = vec4(color, 1.0);
}
