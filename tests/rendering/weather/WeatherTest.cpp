/*
 * Checks rain ripples and snow cover, from the component's fields to the color of a green ground.
 * Rain advances a ripple simulation in fixed time steps and publishes its normals as a global
 * texture; snow passes its parameters through the camera's opening command buffer. The tests step
 * time by known amounts, because the simulation does nothing until enough has gathered.
 */
#include "rendering/weather/Weather.h"

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "support/SampleShaders.h"
#include "support/TechniqueTest.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

class WeatherTest : public TechniqueTest {
public:
    WeatherTest() { AddShaded(Primitive::Plane, "ground", kGreen); }

    void LoadRippleShaders() { LoadShaderList(*this, "shader/ta.ab", {"ripple_step", "ripple_bump"}); }
    static Picture ReadRipples() { return Cast<RenderTexture>(Globals().GetTexture("_WeatherTex"))->ReadPicture(); }
    const CommandBuffer& GetBeginBuffer() const {
        return *MainCamera.GetCommandBuffers(CameraEvent::BeforeForwardOpaque).at(0);
    }

    Weather& Sky = AddToCamera<Weather>();
};

// A normal pointing straight up, (0, 0, 1), stored as n * 0.5 + 0.5.
constexpr Color kCalm{0.5f, 0.5f, 1, 1};

TEST_F(WeatherTest, RipplesSpreadFromWhereADropFalls) {
    LoadRippleShaders();
    Sky.RainEnable = true;
    Sky.SnowEnable = true;
    Sky.Perview = -3;
    Step(2);
    EXPECT_FALSE(Globals().Has("_HitParams")) << "0.04 seconds are too few for a step";
    Step();
    // The hit position is a fraction of the texture, so times 128 it is in texels.
    const Vec2 drop = Vec2(Globals().GetVector("_HitParams")) * 128.0f;
    EXPECT_EQ(CountPixels(ReadRipples(), kCalm), 128 * 128) << "the normals are a step behind";

    Step(3);
    const Picture first = ReadRipples();
    EXPECT_LT(CountPixels(first, kCalm), 128 * 128 - 10);
    for (int i = 0; i < 128 * 128; ++i) {
        // The texture repeats, so this takes the shorter way around the edge. For texel 2 and a
        // drop at 126, -124 / 128 becomes 4 / 128, a distance of 4 texels.
        const Vec2 away = glm::fract((Vec2(i % 128, i / 128) - drop) / 128.0f + 0.5f) - 0.5f;
        ASSERT_TRUE(IsColor(first.pixels[i], kCalm) || glm::length(away) * 128 < 5);
    }

    const Picture ground = Capture();
    Step(20, 0.06f);
    EXPECT_LT(CountPixels(ReadRipples(), kCalm), 128 * 128 - 1000);
    EXPECT_GT(CountDifferences(Capture(), ground), 50) << "the wet ground shows them";
    EXPECT_EQ(Globals().GetVector("_WeatherParams2"), Vec4(0.2f, 0.95f, 0.5f, 0.5f));
    EXPECT_EQ(Globals().GetInt("_WeatherType"), 0);
}

TEST_F(WeatherTest, SnowCoversTheGroundAndIsRecordedOnlyWhenItChanges) {
    Step();
    EXPECT_EQ(GetBeginBuffer().GetCommandCount(), 0);
    EXPECT_FALSE(Globals().Has("_WeatherTex"));

    Sky.SnowEnable = true;
    Sky.SnowPower = 0.25f;
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), Sky.SnowColor));
    // The first component is one minus the snow power, 1 - 0.25 = 0.75.
    EXPECT_EQ(Globals().GetVector("_WeatherParams"), Vec4(0.75f, 0, 0.25f, 1));

    const int revision = GetBeginBuffer().GetRevision();
    Sky.SnowTex = BuiltIn::GetWhiteTexture();
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kGreen)) << "the highest noise is covered last";
    // The new texture reached the ground without the buffer being recorded again.
    EXPECT_EQ(GetBeginBuffer().GetRevision(), revision);
    Sky.SnowPower = 1;
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), Sky.SnowColor));

    Sky.SetEnabled(false);
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kGreen));
}

TEST_F(WeatherTest, ANewTextureSizeUnbindsUntilTheNextEnabling) {
    Sky.RainEnable = true;
    // Rain runs without its shaders for a while and must pick them up once they are loaded.
    Step(5);
    LoadRippleShaders();
    Step(3);
    const Ref<Texture> large = Globals().GetTexture("_WeatherTex");
    ASSERT_TRUE(large);

    // The old texture is freed and the ground turns dry; a new one of the changed size appears
    // only after switching off and on.
    Sky.TextureSize = 32;
    Sky.Process = 1;
    Step(3);
    EXPECT_FALSE(large);
    EXPECT_FALSE(Sky.IsBound());
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kGreen));

    Sky.SetEnabled(false);
    Sky.SetEnabled(true);
    Step(3);
    EXPECT_EQ(ReadRipples().width, 32);
    EXPECT_LT(Seen(Capture(), {}).g, 200) << "wet ground is darker";

    const Ref<Texture> small = Globals().GetTexture("_WeatherTex");
    // Destroying the camera's object takes the component with it, which must free its texture.
    DestroyNow(MainCamera.GetSceneObject());
    EXPECT_FALSE(small);
    EXPECT_FALSE(Logged.Count("", Severity::Error));
}

} // namespace
} // namespace vantor
