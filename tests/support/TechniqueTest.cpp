/*
 * Sets up a small lit scene and offers helpers to place shaded shapes in it and to find the pixel
 * where a world point was drawn.
 */
#include "support/TechniqueTest.h"

#include "engine/render/RenderSettings.h"

namespace vantor::test {

using namespace engine;

TechniqueTest::TechniqueTest() : PixelTest(kWidth, kHeight), MainCamera(AddCamera({0, 3, -8})) {
    MainCamera.GetTransform().LookAt({});
    RenderSettings::Get().ambientSkyColor = kWhite;
}

SceneObject& TechniqueTest::AddShaded(Primitive shape, std::string_view shader, const Color& color,
                                      const Vec3& position, const Vec3& scale) {
    SceneObject& object = AddShape(shape, color, position, scale);
    MaterialOf(object).SetShader(&LoadSampleShader(shader));
    return object;
}

Material& TechniqueTest::MaterialOf(const SceneObject& object) {
    // The object must have a Renderer with a material. The shared material itself is returned, so
    // a change to it reaches whatever else uses it.
    return *object.GetComponent<Renderer>()->GetSharedMaterial();
}

Color32 TechniqueTest::Seen(const Picture& screen, const Vec3& world) const {
    // Viewport coordinates are fractions of the screen: x = 0.5 on a picture 160 wide gives column
    // 80.
    const Vec3 at = MainCamera.WorldToViewportPoint(world);
    return screen.At(FloorToInt(at.x * screen.width), FloorToInt(at.y * screen.height));
}

} // namespace vantor::test
