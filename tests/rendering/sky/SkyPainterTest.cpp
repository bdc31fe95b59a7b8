/*
 * Checks the painter that renders a sky description, with gradient colors, brush marks and an
 * optional source cubemap, into a floating-point cubemap. The fixture gives the painter its data
 * and a single brush, and uses a sky material that shows the result, so one test looks around with
 * the camera. The other reads the cubemap directly, because its values exceed what a screen can
 * show.
 */
#include "engine/render/Cubemap.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "rendering/sky/RenderToHDRCubemap.h"
#include "support/TechniqueTest.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

class SkyPainterTest : public TechniqueTest {
public:
    SkyPainterTest() {
        for (const char* shader : {"paint_sky", "paint_mark", "paint_grade"})
            LoadSampleShader(shader);
        RenderSettings::Get().skyMaterial = Create<Material>(&LoadSampleShader("painted_sky"));
        MainCamera.SetClearFlags(ClearFlags::Sky);
        Painter.Data = Data;
        Painter.BrushMarks = {BuiltIn::GetWhiteTexture()};
    }

    /// What a camera sees of the published sky in that direction.
    Color32 Look(const Vec3& direction) {
        MainCamera.GetTransform().SetRotation(LookRotation(direction));
        return Capture().At(kWidth / 2, kHeight / 2);
    }

    Skarn::SkarnHDRData& Data = Create<Skarn::SkarnHDRData>();
    Cubemap& Sky = Create<Cubemap>(32, TextureFormat::RgbaFloat);
    RenderToHDRCubemap Painter;
};

TEST_F(SkyPainterTest, MarksLandWhereTheyPointOnEveryFace) {
    Data.TopColor = Data.MidColor = Data.ButtomColor = kBlue;
    // Each spot has a different largest component, so together with the opposites the marks fall
    // on all six faces. No component is zero and none are equal, so a swapped or flipped axis
    // moves the mark away from where the test looks.
    for (const Vec3& spot : {Vec3(2, 1, 0.6f), Vec3(0.6f, 2, 1), Vec3(1, 0.6f, 2)})
        for (const Vec3& direction : {spot, -spot})
            Data.Elements.push_back(
                {.direct = Normalized(direction), .scale = Vec3(0.4f), .brushIndex = 0, .color = kRed});
    // Only brush 0 exists, so this mark has to be skipped.
    Data.Elements.push_back({.direct = kForward, .brushIndex = 1});
    Painter.Render(Sky, nullptr, false);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(IsColor(Look(Data.Elements[i].direct), kRed)) << i;
        EXPECT_TRUE(IsColor(Look(Data.Elements[i].direct * Vec3(1, -1, 1)), kBlue)) << i;
    }
    EXPECT_TRUE(IsColor(Look(kForward), kBlue)) << "there is no second brush";

    // Seven elements make 6 the last index, so both -1 and 7 select nothing. A selection is drawn
    // on black, without the gradient.
    for (const int selected : {-1, 2, 7}) {
        Painter.RenderSelect(Sky, selected, false);
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(IsColor(Look(Data.Elements[i].direct), i == selected ? kRed : kBlack));
    }
}

TEST_F(SkyPainterTest, ASourceIsTurnedTintedAndGradedBeyondOne) {
    auto& source = Create<Cubemap>(1);
    // Face 4 is PositiveZ. The turn by 90 degrees moves its red to PositiveX and brings white to
    // PositiveZ.
    for (int face = 0; face < 6; ++face)
        source.SetPixels(static_cast<CubeFace>(face), std::vector{face == 4 ? kRed : kWhite});
    Data.TopColor = kGreen;
    Data.Rotation = 90;
    Data.Brightness = 3;
    Painter.Render(Sky, &source, false);

    // Index 16 * 32 + 16 is a texel at the middle of the 32 x 32 face.
    const auto centerOf = [&](CubeFace face) { return Vec3(ToVec4(Sky.GetPixels(face)[16 * 32 + 16])); };
    EXPECT_LT(glm::distance(centerOf(CubeFace::PositiveX), {3, 0, 0}), 0.25f);
    // White tinted by the green top color and multiplied by 3 gives (0, 3, 0), which a format
    // clamped to one could not hold.
    EXPECT_LT(glm::distance(centerOf(CubeFace::PositiveY), {0, 3, 0}), 0.25f);
    EXPECT_LT(glm::distance(centerOf(CubeFace::PositiveZ), {3, 3, 3}), 0.25f);
}

} // namespace
} // namespace vantor
