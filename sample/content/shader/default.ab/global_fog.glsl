// The fog image effect. Height fog counts the part of each ray that runs below the fog's surface.
#pragma name Sample/GlobalFog
#pragma cull off
#pragma ztest Always
#pragma zwrite off
varying vec2 vUv;
varying vec3 vRay;

#pragma vertex
void main() {
    vUv = aUv;
    vRay = aUv2.xyz;
    gl_Position = ObjectToClip(aPosition);
}

#pragma fragment
uniform sampler2D _MainTex;
uniform vec4 _FogColor, _CameraWS, _FogEffectParams, _HeightParams, _SwitchParams;
uniform float _SkyRotation;

void main() {
    float depth = LinearEyeDepth(texture(uCameraDepth, vUv).r);
    vec3 ray = vRay * (depth / uCameraPlanes.y);
    float path = _SwitchParams.z > 0.0 ? length(ray) : depth;

    float thickness = _SwitchParams.x > 0.0 ? path * _FogEffectParams.y : 0.0;
    if (_SwitchParams.y > 0.0) {
        float start = _HeightParams.y;
        float end = _CameraWS.y + ray.y - _HeightParams.x;
        float below = abs(ray.y) > 0.001 ? (min(end, 0.0) - min(start, 0.0)) / ray.y : _HeightParams.z;
        thickness += path * below * _HeightParams.w;
    }

    // A little brighter towards the side of the sky where the sun stands.
    float sunward = dot(normalize(vRay).xz, vec2(sin(radians(_SkyRotation)), cos(radians(_SkyRotation))));
    vec3 fog = _FogColor.rgb * (0.95 + 0.05 * sunward);
    oColor = vec4(mix(fog, texture(_MainTex, vUv).rgb, exp(-thickness)), 1.0);
}
