// A sky that shows what the sky painter published.
#pragma name Sample/PaintedSky
#pragma queue background
#pragma cull off
#pragma zwrite off
varying vec3 vDirection;

#pragma vertex
void main() {
    vDirection = aPosition;
    gl_Position = ObjectToClip(aPosition).xyww;
}

#pragma fragment
uniform samplerCube _SkarnHdr;

void main() {
    oColor = vec4(texture(_SkarnHdr, vDirection).rgb, 1.0);
}
