// What the shadow camera draws opaque objects with: their depth, on a background that should be white.
#pragma name Shader/Shadow-Depth
#pragma tag RenderType Opaque

#pragma vertex
void main() {
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
void main() {
    oColor = vec4(gl_FragCoord.z);
}
