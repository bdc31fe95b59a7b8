// A sky with the lens flare's sun in it. For the flare's own camera it draws how much light the clouds let through.
#pragma name Sample/SunnySky
#pragma queue background
#pragma property _SkyColor 0.25 0.45 0.85 1
#pragma property _HorizonColor 0.75 0.85 0.95 1
#pragma property _Overcast 0
varying vec3 vDirection;

#pragma vertex
void main() {
    vDirection = aPosition;
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
uniform vec4 _SkyColor, _HorizonColor, _SunDirect;
uniform float _Overcast;

void main() {
#ifdef _CLOUD_MASK
    oColor = vec4(1.0 - _Overcast);
#else
    vec3 direction = normalize(vDirection);
    vec3 sky = mix(_HorizonColor.rgb, _SkyColor.rgb, sqrt(max(direction.y, 0.0)));
    float sun = clamp((dot(direction, _SunDirect.xyz) - _SunDirect.w) / max(1.0 - _SunDirect.w, 1e-4), 0.0, 1.0);
    oColor = vec4(mix(sky + pow(sun, 8.0), vec3(0.6), _Overcast), 1);
#endif
}
