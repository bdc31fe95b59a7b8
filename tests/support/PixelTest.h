#pragma once

#include "base/Picture.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vantor::test {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

/// A test that draws for real, offscreen, and reads the pixels back. With VANTOR_SCREENSHOTS set to a folder, each
/// test leaves its last screen there.
class PixelTest : public testing::Test, public TestEngine {
public:
    explicit PixelTest(int width = 64, int height = 64) : TestEngine(engine::DisplayMode::Offscreen, width, height) {}
    ~PixelTest() override;

    /// Runs a frame and returns the screen.
    Picture Capture();
    /// Runs a frame and returns how many draws it made.
    std::int64_t CountDraws();

    /// A main camera that clears to black and looks along z.
    static engine::Camera& AddCamera(const Vec3& position = {0, 0, -5});
    /// A primitive in an unlit material of its own.
    static engine::SceneObject& AddShape(engine::Primitive shape, const Color& color, const Vec3& position = {},
                                         const Vec3& scale = Vec3(1));
    /// A new material of a shader given as text.
    static engine::Material& MakeMaterial(std::string_view shaderText);
    /// The file `name`.glsl of the sample's shader bundle.
    static engine::Shader& LoadSampleShader(std::string_view name);
};

/// Compares red, green and blue: `EXPECT_TRUE(IsColor(screen.At(3, 4), kRed))`.
testing::AssertionResult IsColor(Color32 actual, const Color& expected, float tolerance = 0.02f);
int CountPixels(const Picture& picture, const Color& color, float tolerance = 0.02f);
/// How many pixels of two pictures of one size are visibly different.
int CountDifferences(const Picture& a, const Picture& b);

} // namespace vantor::test
