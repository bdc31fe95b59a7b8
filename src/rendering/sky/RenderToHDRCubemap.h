#pragma once

#include "rendering/sky/SkarnHDRData.h"

#include <functional>

namespace vantor::engine {
class Material;
class Mesh;
class Texture;
} // namespace vantor::engine

namespace vantor {

/// The sky painter, an authoring tool: it paints a cubemap face by face and publishes it as "_SkarnHdr". Each face is
/// read back from the graphics device, so it is not for every frame. It owns its materials and mesh until Release.
///
/// Painting throws Error without Data, or while one of its three shaders is not loaded.
class RenderToHDRCubemap {
public:
    RenderToHDRCubemap() = default;
    RenderToHDRCubemap(const RenderToHDRCubemap&) = delete;
    RenderToHDRCubemap& operator=(const RenderToHDRCubemap&) = delete;
    ~RenderToHDRCubemap() { Release(); }

    engine::Ref<Skarn::SkarnHDRData> Data;
    /// What an element's brush index chooses from.
    std::vector<engine::Ref<engine::Texture>> BrushMarks;

    /// The source, if any, and the gradient, with every element over them.
    void Render(engine::Cubemap& target, engine::Cubemap* source, bool linear);
    /// One element on black.
    void RenderSelect(engine::Cubemap& target, int index, bool linear);

    /// These draw into the active target: every element, or the one with that index if there is one.
    void RenderFun(const Mat4& viewProjection);
    void RenderSeleFun(const Mat4& viewProjection, int index);

    void Release();

private:
    void PaintFaces(engine::Cubemap& target, bool linear, const std::function<void(const Mat4&)>& paint);

    engine::Ref<engine::Material> mSkyMaterial;
    engine::Ref<engine::Material> mMarkMaterial;
    engine::Ref<engine::Material> mGradingMaterial;
    engine::Ref<engine::Mesh> mElementMesh;
};

} // namespace vantor
