/*
 * Draws a string as a row of atlas sprites and reports the size that the row would like to have.
 * Each character is looked up under the prefix plus that character, and ForEachSprite does this
 * for both the mesh and the preferred sizes, so they agree on which characters count. A new bundle
 * path fetches the atlas and its matching alpha texture in RefreshAtlas.
 */
#include "ui/text/ImageText.h"

#include "base/Text.h"
#include "engine/canvas/text/Markup.h"
#include "engine/render/Texture2D.h"
#include "engine/world/FieldVisitor.h"
#include "resources/assets/AssetManager.h"
#include "resources/descriptors/UIAtlasDesc.h"

namespace vantor {

using engine::Sprite;

namespace {

std::string GetConcatString(const std::string& prefix, char32_t character) {
    // The prefix "num_" and the character 7 give "num_7".
    return prefix + EncodeUtf8({&character, 1});
}

/// Whole units, so that the sprites after it stay on the pixel grid.
Rect GetDrawingDimensions(const Sprite& sprite, Vec2 start) {
    // Halves go to the even number: a sprite 10.5 wide is drawn 10 wide, and one 11.5 wide is
    // drawn 12 wide.
    return Rect::FromMinMax(start, start + glm::roundEven(sprite.GetRect().Size()));
}

} // namespace

void ImageText::SetText(std::string_view text) {
    if (Change(mText, std::string(text)))
        SetGlyphsDirty();
}

void ImageText::SetPrefix(std::string_view prefix) {
    if (Change(mPrefix, std::string(prefix)))
        SetGlyphsDirty();
}

void ImageText::SetSpacing(float spacing) {
    if (Change(mSpacing, spacing))
        SetGlyphsDirty();
}

// Text, prefix and spacing also decide the preferred size, so the layout has to be renewed along
// with the mesh.
void ImageText::SetGlyphsDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

UIAtlasDesc* ImageText::GetAtlasDesc() const {
    return mAtlasDesc.Get();
}

void ImageText::SetAtlasDesc(UIAtlasDesc* atlas) {
    mAtlasDesc = atlas;
}

void ImageText::SetAtlasBundlePath(std::string_view path) {
    if (Change(mAtlasBundlePath, std::string(path)))
        RefreshAtlas();
}

void ImageText::RefreshAtlas() {
    mAtlasDesc = mAtlasBundlePath.empty()
                     ? nullptr
                     : AssetManager::Instance().GetAssetObjWithType<UIAtlasDesc>(mAtlasBundlePath, mAtlasAssetName);
    // A texture here implies that mAtlasDesc is set, since GetMainTexture gives null without it.
    if (const engine::Texture* texture = GetMainTexture())
        mAlphaTex = mAtlasDesc->GetAlphaTexture(texture->GetName());
    SetAllDirty();
}

engine::Texture* ImageText::GetMainTexture() const {
    if (!mAtlasDesc)
        return nullptr;
    return mTextureName.empty() ? mAtlasDesc->GetMainTexture() : mAtlasDesc->GetTexture(mTextureName);
}

engine::Texture* ImageText::GetAlphaTexture() const {
    return mAlphaTex.Get();
}

template <class Visitor>
void ImageText::ForEachSprite(Visitor&& visit) const {
    if (!mAtlasDesc || mPrefix.empty())
        return;
    // The cut counts bytes, and a character takes at least one, so there are never more than
    // kMaxTextQuads sprites. Text in longer encodings is cut after fewer characters.
    const std::u32string characters = DecodeUtf8(std::string_view(mText).substr(0, engine::kMaxTextQuads));
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (const Sprite* sprite = mAtlasDesc->GetSprite(GetConcatString(mPrefix, characters[i])))
            visit(*sprite, i);
}

void ImageText::BuildMesh(engine::CanvasMesh& mesh) {
    Vec2 pen = GetRectTransform().GetRect().Min();
    ForEachSprite([&](const Sprite& sprite, std::size_t) {
        const Rect area = GetDrawingDimensions(sprite, pen);
        mesh.AddQuad(area, sprite.GetUvRect(), ToColor32(GetColor()));
        // A skipped character moves the pen neither by a width nor by the spacing. With sprites 10
        // and 12 wide and a spacing of 2, the second starts 12 from the left edge.
        pen.x += area.width + mSpacing;
    });
}

float ImageText::GetPreferredWidth() const {
    float width = 0;
    ForEachSprite(
        [&](const Sprite& sprite, std::size_t i) { width += sprite.GetRect().width + (i > 0 ? mSpacing : 0); });
    return width;
}

float ImageText::GetPreferredHeight() const {
    float height = 0;
    ForEachSprite([&](const Sprite& sprite, std::size_t) { height = std::max(height, sprite.GetRect().height); });
    return height;
}

engine::LayoutSizes ImageText::GetLayoutSizes(engine::Axis axis) {
    // A minimum of 0 lets a layout shrink the rectangle, but BuildMesh does not scale the sprites
    // to fit.
    return {.min = 0, .preferred = axis == engine::kAxisX ? GetPreferredWidth() : GetPreferredHeight()};
}

void ImageText::ListFields(engine::FieldVisitor& fields) {
    Image::ListFields(fields);
    fields("m_Text", mText);
    fields("m_Prefix", mPrefix);
    fields("m_Spacing", mSpacing);
    fields("m_TextureName", mTextureName);
    fields("atlasAssetName", mAtlasAssetName);
    fields("m_AtlasBundlePath", mAtlasBundlePath);
    fields("m_AtlasDesc", mAtlasDesc);
    fields("mAlphaTex", mAlphaTex);
}

} // namespace vantor
