/*
 * Holds a text with its settings and decides what to redo when one of them changes. The text is
 * decoded and converted once into mShownText, from which both measuring and mesh building work.
 * Whatever affects the size goes through SetMeasuresDirty, which drops both kept measurements;
 * alignment and truncation only need a new mesh. BuildMesh lays the text out afresh and adds its
 * quads.
 */
#include "engine/canvas/text/Text.h"

#include "base/Text.h"
#include "engine/render/Texture2D.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void Text::SetText(std::string_view text) {
    if (text == mText)
        return;
    mText = text;
    RefreshText();
}

void Text::RefreshText() {
    mShownText = ConvertText(DecodeUtf8(std::string_view(mText).substr(0, kMaxShownBytes)));
    SetMeasuresDirty();
}

Font* Text::GetFont() const {
    return mFont ? mFont.Get() : Font::GetDefault();
}

void Text::SetFont(Font* font) {
    if (Change(mFont, font)) {
        // Another font also brings another texture, hence the material as well.
        SetMeasuresDirty();
        SetMaterialDirty();
    }
}

void Text::SetRichText(bool rich) {
    // The text is converted again, so an override of ConvertText may depend on this flag.
    if (Change(mRichText, rich))
        RefreshText();
}

void Text::SetMeasuresDirty() {
    // An empty measurement has no font, so it matches none and the next Measure has to compute.
    mUnwrapped = mWrapped = {};
    SetVerticesDirty();
    SetLayoutDirty();
}

float Text::GetPreferredWidth() {
    return Measure(mUnwrapped, false).x;
}

float Text::GetPreferredHeight() {
    // Without wrapping, the height shares the measurement of the width, which saves a second run.
    return Measure(mWrap ? mWrapped : mUnwrapped, mWrap).y;
}

Vec2 Text::Measure(Measurement& last, bool wrap) {
    Font* font = GetFont();
    if (!font)
        return {};
    TextSettings settings = GetSettings();
    settings.wrap = wrap;
    // The unwrapped size is kept under width 0, so resizing the rectangle does not discard it.
    // Only font, scale and width are compared here; any other setting that affects the size must
    // call SetMeasuresDirty when it changes.
    const float width = wrap ? settings.area.width : 0;
    if (last.font.Get() != font || last.pixelsPerUnit != settings.pixelsPerUnit || last.width != width)
        last = {font, settings.pixelsPerUnit, width, TextLayout::Measure(mShownText, *font, settings)};
    return last.size;
}

LayoutSizes Text::GetLayoutSizes(Axis axis) {
    return {.min = 0, .preferred = axis == kAxisX ? GetPreferredWidth() : GetPreferredHeight()};
}

TextSettings Text::GetSettings() const {
    const Vec2 share = GetLeadingShare(mAlignment);
    // The layout measures its vertical share from the bottom: a leading share of 0 becomes 1,
    // which puts the text at the top.
    return {.look = {static_cast<float>(mFontSize), mFontStyle, ToColor32(GetColor())},
            .alignment = {share.x, 1 - share.y},
            .lineSpacing = mLineSpacing,
            .richText = mRichText,
            .wrap = mWrap,
            .truncate = mTruncate,
            .area = GetRectTransform().GetRect(),
            .pixelsPerUnit = GetCanvasScale()};
}

Texture* Text::GetMainTexture() const {
    Font* font = GetFont();
    return font ? &font->GetTexture() : nullptr;
}

const TextLayout& Text::LayOut() {
    if (Font* font = GetFont())
        mLayout.Build(mShownText, *font, GetSettings());
    else
        mLayout.Clear();
    return mLayout;
}

void Text::BuildMesh(CanvasMesh& mesh) {
    for (const TextQuad& quad : LayOut().GetQuads())
        AddTextQuad(mesh, quad.area, quad.uv, quad.color);
}

void Text::OnEnable() {
    Graphic::OnEnable();
    ListenToFonts();
}

void Text::OnDisable() {
    StopListeningToFonts();
    Graphic::OnDisable();
}

void Text::OnFontRebuilt(Font& font) {
    // Only the font in use matters. After a rebuild the glyphs may lie elsewhere in the texture,
    // so the quads need new coordinates, while the text's size stays the same.
    if (&font != GetFont())
        return;
    if (font.IsDying())
        SetAllDirty();
    else
        SetVerticesDirty();
}

void Text::OnDefaultFontChanged() {
    // The measurements need no reset, since Measure notices the other font by itself.
    if (!mFont)
        SetAllDirty();
}

void Text::ListFields(FieldVisitor& fields) {
    Graphic::ListFields(fields);
    fields("text", mText);
    fields("font", mFont);
    fields("fontSize", mFontSize);
    fields("fontStyle", mFontStyle);
    fields("alignment", mAlignment);
    fields("lineSpacing", mLineSpacing);
    fields("richText", mRichText);
    fields("wrap", mWrap);
    fields("truncate", mTruncate);
}

void Text::OnFieldsSet() {
    Graphic::OnFieldsSet();
    // Fields are set without passing through the setters, so the size is clamped here and the
    // shown text made anew.
    mFontSize = Clamp(mFontSize, 1, kMaxFontSize);
    RefreshText();
}

void AddTextQuad(CanvasMesh& mesh, const Rect& area, const Rect& uv, Color32 color) {
    const Vec2 min = area.Min(), max = area.Max();
    // Here y points up, so max.y is the upper edge. MeshText relies on this order of corners.
    const CanvasVertex corners[] = {{{min.x, max.y, 0}, color, {uv.x, uv.Max().y}},
                                    {{max, 0}, color, uv.Max()},
                                    {{max.x, min.y, 0}, color, {uv.Max().x, uv.y}},
                                    {{min, 0}, color, uv.Min()}};
    mesh.AddQuad(corners);
}

} // namespace vantor::engine
