// The sky painter's colour grading.
#pragma name Hidden/Skarn/ColorConfig
varying vec2 vUv;

#pragma vertex
void main() {
    vUv = aUv;
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
uniform sampler2D _MainTex;
uniform float _Brightness, _Saturation, _Contrast, _LineNear;

void main() {
    vec3 color = texture(_MainTex, vUv).rgb * _Brightness;
    color = mix(vec3(dot(color, vec3(0.2126, 0.7152, 0.0722))), color, _Saturation);
    color = max(mix(vec3(0.5), color, _Contrast), 0.0);
    oColor = vec4(_LineNear > 0.5 ? pow(color, vec3(2.2)) : color, 1.0);
}
