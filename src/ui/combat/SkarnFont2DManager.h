#pragma once

#include "engine/render/DrawSource.h"
#include "engine/render/PropertyBlock.h"
#include "ui/combat/SkarnFontManager.h"

namespace vantor {

/// Lays combat numbers out in screen pixels around their world positions, and draws every glyph as an instance of one
/// quad: one draw for each 1,023 glyphs.
///
/// Its shader gets, for each instance, _ST and _Data as in SkarnFont::Data and _Data2 (scale, alpha); and _Screen
/// (2 / width, 2 / height, width, height), which is taken from the camera once.
class SkarnFont2DManager final : public SkarnFontManager, private engine::DrawSource {
public:
    SkarnFont& CreateFont(const Vec3& position, int type, int headerId, int value, bool sign) override;

private:
    void OnEnable() override { SetDrawing(true); }
    void OnDisable() override { SetDrawing(false); }

    void FillFont2D(SkarnFont& run, int type, int headerId, int value, bool sign) const;
    void CollectDraws(const engine::Camera& camera, engine::DrawList& draws) override;
    void CollectInstances();

    // One element for each glyph of the frame.
    std::vector<Mat4> mMatrices;
    std::vector<Vec4> mSt;
    std::vector<Vec4> mData;
    std::vector<Vec4> mData2;
    /// One for each draw.
    std::vector<engine::PropertyBlock> mProperties;
    bool mHasScreen = false;
};

} // namespace vantor
