#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/ShaderGlobals.h"
#include "support/PixelTest.h"

namespace vantor::test {

/// Small scenes drawn with the sample's shaders, which read what the rendering techniques publish.
class TechniqueTest : public PixelTest {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    /// Starts with the camera at (0, 3, -8) looking at the origin, in plain white ambient light.
    TechniqueTest();

    /// A primitive in a material of its own, with one of the sample's shaders.
    static engine::SceneObject& AddShaded(engine::Primitive shape, std::string_view shader, const Color& color,
                                          const Vec3& position = {}, const Vec3& scale = Vec3(1));
    static engine::Material& MaterialOf(const engine::SceneObject& object);
    static engine::PropertyBlock& Globals() { return engine::ShaderGlobals::Get().properties; }
    static bool IsOn(engine::PropertyKey keyword) { return engine::ShaderGlobals::Get().keywords.IsEnabled(keyword); }

    template <class T>
    T& AddToCamera() {
        return MainCamera.GetSceneObject().AddComponent<T>();
    }

    /// The pixel of a screen on which the main camera sees that point.
    Color32 Seen(const Picture& screen, const Vec3& world) const;

    engine::Camera& MainCamera;
};

} // namespace vantor::test
