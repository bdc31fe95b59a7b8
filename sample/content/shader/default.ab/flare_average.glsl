// Averages the picture of the occluders into one pixel: the share of the sun that can be seen.
#pragma name Sample/FlareAverage

#pragma vertex
void main() {
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
uniform sampler2D _MainTex;

void main() {
    ivec2 size = textureSize(_MainTex, 0);
    vec4 sum = vec4(0);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            sum += texelFetch(_MainTex, ivec2(x, y), 0);
    oColor = sum / float(size.x * size.y);
}
