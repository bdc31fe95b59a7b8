// Turns the ripples' heights into normals.
#pragma name Hidden/WaterBump
varying vec2 vUv;

#pragma vertex
void main() {
    vUv = aUv;
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

float Fall(vec2 offset) {
    vec4 difference = texture(_MainTex, vUv - offset) - texture(_MainTex, vUv + offset);
    return difference.r - difference.g;
}

void main() {
    vec3 normal = vec3(Fall(vec2(_MainTex_TexelSize.x, 0.0)), Fall(vec2(0.0, _MainTex_TexelSize.y)), 0.5);
    oColor = vec4(normalize(normal) * 0.5 + 0.5, 1.0);
}
