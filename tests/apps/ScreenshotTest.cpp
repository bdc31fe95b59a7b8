/*
 * Writes a picture, texture, shader, material and scene as content files, runs the real client on
 * them and probes the pixels of the screenshot it saves. A first run without a display must exit
 * with 2 and name the option it cannot serve, and the offscreen run must succeed without printing
 * anything.
 */
#include "support/PixelTest.h"
#include "support/Program.h"

#include <gmock/gmock.h>

namespace vantor::test {
namespace {

TEST(Screenshot, ShowsASceneMadeOfContentFiles) {
    const TempFolder app;
    app.Write("resources/art/stripe.png", AsText(EncodePng({2, 1, {ToColor32(kRed), ToColor32(kGreen)}})));
    app.Write("resources/art/tiled.json",
              R"({"type": "Texture2D", "picture": "stripe", "wrapMode": 0, "filterMode": 0})");
    app.Write("resources/art/twice.glsl", R"(
        uniform sampler2D _MainTex;
        varying vec2 vUv;
        #pragma vertex
        void main() { vUv = aUv * 2.0; gl_Position = ObjectToClip(aPosition); }
        #pragma fragment
        void main() { oColor = texture(_MainTex, vUv); })");
    app.Write("resources/art/paint.json",
              R"({"type": "Material", "shader": "twice", "textures": [{"name": "_MainTex", "value": "tiled"}]})");
    app.Write("scenes/wall.json", R"({"objects": [
        {"components": [{"type": "Camera", "orthographic": true, "orthographicSize": 1, "backgroundColor": [0, 0, 1, 1]}]},
        {"position": [0, 0.5, 5], "scale": [4, 1, 1], "components": [{"type": "MeshFilter", "mesh": "builtin:quad"},
            {"type": "MeshRenderer", "materials": ["art.ab:paint"]}]}]})");

    const auto play = [&](const char* display) {
        Program client("vantor-client",
                       {"--app", app.GetPath(), "--save", app / "save", "--scene", "wall", "--size", "40x20",
                        "--frames", "2", "--display", display, "--screenshot", app / "shot.png"});
        const int code = client.Wait();
        return std::pair(code, client.GetOutput());
    };
    EXPECT_THAT(play("none"), testing::Pair(2, testing::HasSubstr("--screenshot")));
    ASSERT_THAT(play("offscreen"), testing::Pair(0, ""));

    const Picture shot = DecodePicture(AsBytes(app.Read("shot.png")));
    // The camera sees 4 by 2 units on 40 by 20 pixels, and the quad fills the upper half, where y
    // is 10 or more. Doubled coordinates repeat the two-pixel stripe in bands 10 pixels wide: red
    // from 20, green from 30. At y = 5 the background shows.
    EXPECT_TRUE(IsColor(shot.At(25, 15), kRed));
    EXPECT_TRUE(IsColor(shot.At(35, 15), kGreen));
    EXPECT_TRUE(IsColor(shot.At(25, 5), kBlue));
}

} // namespace
} // namespace vantor::test
