// What the lens flare's small camera draws everything with: black, on its white background.
#pragma name Sample/FlareOccluder
#pragma cull off

#pragma vertex
void main() {
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
void main() {
    oColor = vec4(0, 0, 0, 1);
}
