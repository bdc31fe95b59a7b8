/*
 * Supports tests that render and then check pixels. Scene helpers build cameras, shapes and
 * materials, Capture and CountDraws each run one frame, and the free functions compare the colours
 * read back. All comparisons go through IsNear, so they share one idea of closeness.
 */
#include "support/PixelTest.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Renderer.h"
#include "support/SampleShaders.h"

namespace vantor::test {

using namespace engine;

namespace {

bool IsNear(Color32 actual, const Color& expected, float tolerance) {
    const Color gap = ToColor(actual) - expected;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) <= tolerance;
}

} // namespace

// This body runs before the TestEngine base is destroyed, so the screen can still be read.
PixelTest::~PixelTest() {
    if (const char* folder = std::getenv("VANTOR_SCREENSHOTS")) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have slashes in their names, which would otherwise be taken as
        // folders in the path.
        const std::string name = ReplaceAll(fmt::format("{}.{}", test.test_suite_name(), test.name()), "/", "_");
        WriteFile(fmt::format("{}/{}.png", folder, name), EncodePng(Graphics::ReadScreen()));
    }
}

Picture PixelTest::Capture() {
    Step();
    return Graphics::ReadScreen();
}

std::int64_t PixelTest::CountDraws() {
    // The counter is not reset here, so the frame's draws are the difference between two readings.
    const std::int64_t before = RenderStats::Get().draws;
    Step();
    return RenderStats::Get().draws - before;
}

Camera& PixelTest::AddCamera(const Vec3& position) {
    SceneObject& object = SceneObject::Create("camera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition(position);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetClearFlags(ClearFlags::SolidColor);
    camera.SetBackgroundColor(kBlack);
    return camera;
}

SceneObject& PixelTest::AddShape(Primitive shape, const Color& color, const Vec3& position, const Vec3& scale) {
    SceneObject& object = BuiltIn::CreatePrimitive(shape);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    // The shape's own material is changed, so that its colour does not spread to other shapes.
    Material& material = *object.GetComponent<Renderer>()->GetOwnMaterial();
    material.SetShader(&BuiltIn::GetShader(BuiltInShader::Unlit));
    material.SetColor("_Color", color);
    return object;
}

Material& PixelTest::MakeMaterial(std::string_view shaderText) {
    return Create<Material>(&Create<Shader>(shaderText));
}

Shader& PixelTest::LoadSampleShader(std::string_view name) {
    Shader& shader = Create<Shader>(ReadSampleShader(name));
    shader.SetName(std::string(name));
    return shader;
}

testing::AssertionResult IsColor(Color32 actual, const Color& expected, float tolerance) {
    const Color seen = ToColor(actual);
    return testing::AssertionResult(IsNear(actual, expected, tolerance))
           << fmt::format("the pixel is ({:.2f}, {:.2f}, {:.2f}) against ({:.2f}, {:.2f}, {:.2f})", seen.r, seen.g,
                          seen.b, expected.r, expected.g, expected.b);
}

int CountPixels(const Picture& picture, const Color& color, float tolerance) {
    return static_cast<int>(std::count_if(picture.pixels.begin(), picture.pixels.end(),
                                          [&](Color32 pixel) { return IsNear(pixel, color, tolerance); }));
}

int CountDifferences(const Picture& a, const Picture& b) {
    int count = 0;
    // Walks the pixels of `a`. If `b` has fewer, at() throws, but extra pixels in `b` go
    // unnoticed, so the sizes must match.
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        count += !IsNear(a.pixels[i], ToColor(b.pixels.at(i)), 0.02f);
    return count;
}

} // namespace vantor::test
