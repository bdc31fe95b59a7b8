/*
 * Turns a value into a row of placed glyphs, and the active runs into instanced draws. CreateFont
 * lays a number out once, in pixel offsets that then stay fixed; its position, scale and alpha may
 * change every frame and are read from the run when draws are collected. CollectDraws flattens the
 * runs into parallel arrays, then cuts these into batches.
 */
#include "ui/combat/SkarnFont2DManager.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "ui/combat/AtlasData.h"

namespace vantor {
namespace {

/// Ten digits, a sign and a header.
constexpr std::size_t kMaxGlyphs = 12;
// A number is centred by an estimate of its width: glyphs overlap, and have blank margins.
constexpr float kOverlapPerGlyph = 8;
constexpr float kInkShare = 0.7f;

} // namespace

SkarnFontManager::SkarnFont& SkarnFont2DManager::CreateFont(const Vec3& position, int type, int headerId, int value,
                                                            bool sign) {
    // This has to come before the layout: the first run sets the manager up, which builds the
    // mapping that FindGlyph searches.
    SkarnFont& run = TakeRun();
    run.position = position;
    if (atlasData)
        FillFont2D(run, type, headerId, value, sign);
    return run;
}

void SkarnFont2DManager::FillFont2D(SkarnFont& run, int type, int headerId, int value, bool sign) const {
    const AtlasData& atlas = *atlasData;
    // From right to left.
    std::array<const AtlasData::Glyph*, kMaxGlyphs> glyphs;
    // A glyph that the atlas lacks is skipped and takes no width.
    std::size_t count = 0;
    float width = 0;
    const auto add = [&](int id) {
        if (const AtlasData::Glyph* glyph = atlas.FindGlyph(type, id)) {
            glyphs[count++] = glyph;
            width += glyph->pixelSize.x;
        }
    };
    // Digits come out last first: 305 adds 5, 0, 3. The 64-bit type is needed for -2147483648,
    // whose absolute value does not fit an int. A value of 0 adds no digit.
    for (std::int64_t rest = std::abs(std::int64_t{value}); rest != 0; rest /= 10)
        add(static_cast<int>(rest % 10));
    if (sign)
        add(value >= 1 ? AtlasData::kPlusId : AtlasData::kMinusId);
    // Added last, the header ends up leftmost. It counts with its own `fw` instead of its pixel
    // width.
    const AtlasData::Glyph* header = atlas.FindGlyph(type, headerId);
    if (header) {
        glyphs[count++] = header;
        width += header->fw;
    }

    // Three glyphs 30 pixels wide give (90 - 24) * -0.5 * 0.7, so the first is placed at -23.1.
    float x = (width - kOverlapPerGlyph * static_cast<float>(count)) * -0.5f * kInkShare;
    for (std::size_t k = 0; k < count; ++k) {
        const AtlasData::Glyph& glyph = *glyphs[count - 1 - k];
        run.datas.push_back({glyph.st, {x, -glyph.cy, glyph.pixelSize}});
        // With the default deltas, a header that advances 40 puts the next glyph 25 further right,
        // and a digit that advances 30 does the same.
        x += glyph.cx + static_cast<float>(k == 0 && header ? atlas.icomDelta : atlas.fontDelta);
    }
}

// The four arrays share one index per glyph, so each glyph must add one element to every array.
void SkarnFont2DManager::CollectInstances() {
    mMatrices.clear();
    mSt.clear();
    mData.clear();
    mData2.clear();
    for (const SkarnFont* run : GetActivedFonts()) {
        Mat4 translation;
        translation[3] = Vec4(run->position, 1);
        for (const SkarnFont::Data& glyph : run->datas) {
            mMatrices.push_back(translation);
            mSt.push_back(glyph.st);
            mData.push_back(glyph.data);
            mData2.emplace_back(run->scale, run->alpha);
        }
    }
}

void SkarnFont2DManager::CollectDraws(const engine::Camera& camera, engine::DrawList& draws) {
    static const int kScreenId = engine::PropertyId("_Screen"), kStId = engine::PropertyId("_ST"),
                     kDataId = engine::PropertyId("_Data"), kData2Id = engine::PropertyId("_Data2");
    constexpr std::size_t kBatchSize = engine::Graphics::kMaxInstances;

    // The main camera is stored in `cam`, so it stays the drawing camera even if another becomes
    // the main one later.
    if (!cam)
        cam = engine::Camera::GetMain();
    engine::Material* material = GetMaterial();
    if (&camera != cam.Get() || !camera.IsEnabled() || !camera.ShowsLayer(0) || !material)
        return;
    if (!std::exchange(mHasScreen, true)) {
        const Vec2 size(camera.GetPixelWidth(), camera.GetPixelHeight());
        material->SetVector(kScreenId, {2.0f / size, size});
    }

    CollectInstances();
    // Rounds up: 2,500 glyphs make three batches, of 1,023, 1,023 and 454. No glyphs make no draw.
    const std::size_t batches = (mMatrices.size() + kBatchSize - 1) / kBatchSize;
    // Grown before the loop, because each draw gets a pointer to its element and growing would
    // move the earlier ones. It never shrinks.
    mProperties.resize(std::max(mProperties.size(), batches));
    for (std::size_t batch = 0; batch < batches; ++batch) {
        const std::size_t first = batch * kBatchSize;
        const std::size_t count = std::min(kBatchSize, mMatrices.size() - first);
        engine::PropertyBlock& properties = mProperties[batch];
        properties.Clear();
        properties.SetVectorArray(kStId, {&mSt[first], count});
        properties.SetVectorArray(kDataId, {&mData[first], count});
        properties.SetVectorArray(kData2Id, {&mData2[first], count});
        draws.Add({.mesh = GetMesh(),
                   .material = material,
                   .properties = &properties,
                   .instances = {&mMatrices[first], count}},
                  {.position = camera.GetTransform().GetPosition()});
    }
}

} // namespace vantor
