/*
 * Projects environments with known closed forms onto spherical harmonics and checks the
 * coefficients, the seven shader vectors made from them and a sphere lit by them. Environment() is
 * the light coming in, painted into a cubemap or panorama; Irradiance() is what a surface should
 * receive from it. The path runs from a texture through a projection and ConvertSHConstants() to
 * SkarnSH9, which uploads the vectors under a prefix.
 */
#include "engine/render/CommandBuffer.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Texture2D.h"
#include "rendering/lighting/GlobalGIConfig.h"
#include "rendering/sky/SkarnHDRHelper.h"
#include "support/TechniqueTest.h"

namespace vantor {
namespace {

using namespace engine;
using namespace test;

using SphericalHarmonicsTest = TechniqueTest;

/// Bands 0 to 2 hold a polynomial of second degree exactly. The cosine lobe keeps all of band 0, two thirds of band 1
/// and a quarter of band 2.
Vec3 Environment(const Vec3& d, float band1 = 1, float band2 = 1) {
    // The terms of the last group average to 0 over the sphere. That is why 1/3 is taken off d.z *
    // d.z: the rest would belong to band 0 and not shrink with band 2.
    return Vec3(0.5f, 0.4f, 0.45f) + band1 * Vec3(0.3f * d.x, 0.2f * d.y, -0.25f * d.z) +
           band2 * Vec3(0.3f * d.x * d.y + 0.2f * d.y * d.z, 0.3f * (d.z * d.z - 1 / 3.0f) + 0.2f * d.x * d.z,
                        0.2f * (d.x * d.x - d.y * d.y));
}

Vec3 Irradiance(const Vec3& normal) {
    // For the normal (0, 0, 1) this gives (0.5, 0.45, 0.283).
    return Environment(normal, 2 / 3.0f, 0.25f);
}

Cubemap& MakeCubemap(Vec3 (*radiance)(const Vec3&)) {
    constexpr int kSize = 32;
    auto& cubemap = Create<Cubemap>(kSize, TextureFormat::RgbaFloat);
    // One turn for each face, in the order +x, -x, +y, -y, +z, -z; each takes the z axis to the
    // middle of its face.
    const Vec3 turns[] = {{0, 90, 0}, {0, -90, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {0, 180, 0}};
    for (int face = 0; face < 6; ++face) {
        std::vector<Color> pixels;
        for (int i = 0; i < kSize * kSize; ++i) {
            // Takes the middle of a pixel to the range -1 to 1: the first of 32 gives 0.5 * 2 / 32
            // - 1 = -0.96875. Rows run downwards, so y is negated below.
            const Vec2 at = (Vec2(i % kSize, i / kSize) + 0.5f) * (2.0f / kSize) - 1.0f;
            pixels.push_back(ToColor(Vec4(radiance(FromEuler(turns[face]) * Normalized({at.x, -at.y, 1})), 1)));
        }
        cubemap.SetPixels(static_cast<CubeFace>(face), pixels);
    }
    return cubemap;
}

SkarnSH9::Projection ProjectEnvironment() {
    return SkarnSH9::sphericalHarmonicsFromCubemap9(MakeCubemap([](const Vec3& d) { return Environment(d); }), false);
}

template <class List>
void ExpectNear(const List& actual, const List& expected, float tolerance) {
    // The expected list sets the length; at() makes an actual list that is too short fail.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_LT(glm::distance(actual.at(i), expected[i]), tolerance) << "item " << i;
}

// Three vectors hold the linear terms of red, green and blue with the constant in w, three hold
// xy, yz, zz and zx, and the last holds x * x - y * y. Green's constant is 0.4 - 0.25 * 0.3 / 3 =
// 0.375, because the 1/3 taken off z * z ends up there.
TEST_F(SphericalHarmonicsTest, ProjectionsMatchClosedForms) {
    const Cubemap& even = MakeCubemap([](const Vec3&) { return Vec3(0.5f, 1, 0); });
    // Band 0 is the constant 1 / (2 * sqrt(pi)); over the sphere's area of 4 * pi that makes 2 *
    // sqrt(pi) times the colour.
    ExpectNear(SkarnSH9::sphericalHarmonicsFromCubemap9(even, false), {Vec3(0.5f, 1, 0) * 2.0f * std::sqrt(kPi)},
               1e-4f);
    // The flag treats texels as gamma encoded, so 0.5 becomes 0.21404 while 0 and 1 stay.
    ExpectNear(SkarnSH9::ConvertSHConstants(SkarnSH9::sphericalHarmonicsFromCubemap9(even, true)),
               {{0, 0, 0, 0.21404f}, {0, 0, 0, 1}, {}, {}, {}, {}, {0, 0, 0, 1}}, 1e-4f);

    // The coefficients of Irradiance, term by term.
    ExpectNear(SkarnSH9::ConvertSHConstants(ProjectEnvironment()),
               {{0.2f, 0, 0, 0.5f},
                {0, 0.4f / 3, 0, 0.375f},
                {0, 0, -0.5f / 3, 0.45f},
                {0.075f, 0.05f, 0, 0},
                {0, 0, 0.075f, 0.05f},
                {},
                {0, 0, 0.05f, 1}},
               1e-3f);
}

TEST_F(SphericalHarmonicsTest, APanoramaGivesWhatItsCubemapDoes) {
    constexpr int kColumns = 256, kRows = 128;
    for (const bool bottomUp : {true, false}) {
        auto& panorama = Create<Texture2D>(kColumns, kRows, TextureFormat::RgbaFloat);
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x) {
                const Vec3 d = Skarn::SkarnHDRHelper::ToCubeMapCoords({(x + 0.5f) / kColumns, (y + 0.5f) / kRows});
                // Stores the same picture in either row order; with the matching flag both must
                // give the cubemap's coefficients.
                panorama.SetPixel(x, bottomUp ? y : kRows - 1 - y, ToColor(Vec4(Environment(d), 1)));
            }
        ExpectNear(SkarnSH9::sphericalHarmonicsFromHDRI(panorama, false, bottomUp), ProjectEnvironment(), 5e-3f);
    }
    // Column 2 of row 1 gives 1 * 4 + 2 = 6. A coordinate of 1 would fall outside, so it is held
    // at the last texel, 7.
    EXPECT_EQ(SkarnSH9::UVtoTextureIndex({0.5f, 0.5f}, 4, 2), 6);
    EXPECT_EQ(SkarnSH9::UVtoTextureIndex({1, 1}, 4, 2), 7);
    // Seven colours can't fill 4 by 2 texels.
    EXPECT_THROW(SkarnSH9::sphericalHarmonicsFromHDRI(std::vector<Color>(7), 4, 2, false, false, true),
                 std::runtime_error);
}

TEST_F(SphericalHarmonicsTest, ARoleIsLitByTheBakedEnvironment) {
    AddShaded(Primitive::Sphere, "role", kWhite, {}, Vec3(6));
    auto& lighting = AddToCamera<GlobalGIConfig>();
    lighting.Sh.Coefficients = SkarnSH9::ConvertSHConstants(ProjectEnvironment());
    lighting.RoleColor = {1, 1, 0.5f, 1};
    lighting.SetCamera(nullptr);
    const Picture screen = Capture();
    for (const Vec3& side : {Vec3(0, 0, -1), Vec3(1, 0.5f, -1), Vec3(-1, 1, -1), Vec3(0, 2, -1)}) {
        const Vec3 normal = Normalized(side);
        // The sphere is 6 across, so its surface lies 3 along the normal.
        EXPECT_TRUE(IsColor(Seen(screen, normal * 3.0f), ToColor(Vec4(Irradiance(normal), 1)) * lighting.RoleColor));
    }

    lighting.Sh.Coefficients.pop_back();
    lighting.SetCamera(nullptr);
    EXPECT_TRUE(IsColor(Seen(Capture(), {}), kWhite)) << "six vectors count as none";
    // The first vector is still stored, but an incomplete set reads as zero.
    EXPECT_EQ(lighting.SHAr(), Vec4());
}

TEST_F(SphericalHarmonicsTest, UploadsGoUnderTheGivenPrefix) {
    SkarnSH9 sh;
    // Fills vector i with the value i, so a value shows which vector went under a name.
    for (int i = 1; i <= 7; ++i)
        sh.Coefficients.emplace_back(i);
    sh.Commint("_A", "A_ON");
    CommandBuffer& buffer = CommandBuffer::Create("later");
    // These two calls are only recorded; the globals still show the direct upload until the buffer
    // runs.
    sh.Commint("_B", "", buffer);
    sh.Clear("_A", "A_ON", buffer);
    EXPECT_EQ(Globals().GetVector("_A_SHC"), Vec4(7));
    EXPECT_TRUE(IsOn("A_ON"));

    buffer.Execute();
    EXPECT_EQ(Globals().GetVector("_B_SHBg"), Vec4(5));
    // Clear() resets _A_SHC and the keyword but leaves this vector as it was.
    EXPECT_EQ(Globals().GetVector("_A_SHAr"), Vec4(1));
    EXPECT_EQ(Globals().GetVector("_A_SHC"), Vec4());
    EXPECT_FALSE(IsOn("A_ON"));
}

} // namespace
} // namespace vantor
