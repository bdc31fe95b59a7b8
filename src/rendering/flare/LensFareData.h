#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/world/SceneObject.h"

namespace vantor {

/// One sprite of a lens flare.
struct LensFareElement {
    /// Into the icon rectangles. An element whose icon does not exist is left out.
    int Index = 0;
    /// 0 puts it on the sun and 1 in the middle of the screen; other values lie on the same line.
    float distance = 0.5f;
    /// Half its height, where the screen is 2 high.
    float scale = 0.3f;
    Color color = kWhite;
    /// For the sprite shader, which gets it with the fade in the second texture coordinates.
    float DesAlpha = 1;

    void ListFields(engine::FieldVisitor& fields);
};

/// How a lens flare looks, and what can hide it.
class LensFareData final : public engine::Asset {
public:
    /// Kept for content; nothing reads it.
    float sunRange = 0.3f;
    engine::Ref<engine::Texture2D> sunTexure;
    /// Left, bottom, right and top in that texture.
    std::vector<Vec4> iconUVs = {
        {0, 0.5f, 1, 1}, {0, 0.25f, 0.5f, 0.5f}, {0.5f, 0.25f, 1, 0.5f}, {0, 0, 0.5f, 0.25f}, {0.5f, 0, 1, 0.25f}};
    std::vector<LensFareElement> elements = {LensFareElement()};
    float sun_radius = 0.1f;
    engine::LayerMask occludieMark = engine::kAllLayers;
    /// Draws the occluders on white; averages that picture into one pixel; draws the sprites.
    engine::Ref<engine::Shader> shader;
    engine::Ref<engine::Shader> shaderAvg;
    engine::Ref<engine::Shader> shaderSpr;

    void ListFields(engine::FieldVisitor& fields) override;
};

} // namespace vantor
