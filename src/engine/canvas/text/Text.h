#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/TextLayout.h"

namespace vantor::engine {

/// Shows a UTF-8 text in its rectangle; Markup.h lists the tags of rich text. Without a font of its own it takes the
/// default font, and without that it shows nothing.
///
/// The mesh has one quad for each quad of the layout: top left, top right, bottom right, bottom left.
class Text : public Graphic, private FontListener {
public:
    /// The rest of a longer text is kept but never looked at.
    static constexpr std::size_t kMaxShownBytes = 256 * 1024;

    const std::string& GetText() const { return mText; }
    void SetText(std::string_view text);

    /// The one it draws with, which may be the default font.
    Font* GetFont() const;
    void SetFont(Font* font);
    int GetFontSize() const { return mFontSize; }
    /// Kept within 1..kMaxFontSize.
    void SetFontSize(int size) { SetMeasureField(mFontSize, Clamp(size, 1, kMaxFontSize)); }
    FontStyle GetFontStyle() const { return mFontStyle; }
    void SetFontStyle(FontStyle style) { SetMeasureField(mFontStyle, style); }

    Alignment GetAlignment() const { return mAlignment; }
    void SetAlignment(Alignment alignment) { SetMeshField(mAlignment, alignment); }
    float GetLineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float factor) { SetMeasureField(mLineSpacing, factor); }
    bool GetRichText() const { return mRichText; }
    void SetRichText(bool rich);
    /// Whether lines break at the rectangle's width.
    bool GetWrap() const { return mWrap; }
    void SetWrap(bool wrap) { SetMeasureField(mWrap, wrap); }
    /// Whether lines below the rectangle's height are left out. The first never is.
    bool GetTruncate() const { return mTruncate; }
    void SetTruncate(bool truncate) { SetMeshField(mTruncate, truncate); }

    /// The width if no line wraps.
    virtual float GetPreferredWidth();
    /// The height at the rectangle's present width.
    float GetPreferredHeight();

    /// What is laid out: the text after ConvertText.
    const std::u32string& GetShownText() const { return mShownText; }
    /// For laying out or measuring something else in the same manner.
    virtual TextSettings GetSettings() const;
    /// As of the last mesh build.
    const TextLayout& GetLayout() const { return mLayout; }

    Texture* GetMainTexture() const override;
    LayoutSizes GetLayoutSizes(Axis axis) override;

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

protected:
    /// Turns a derived class's own markup into rich text. Called once for each change of the text.
    virtual std::u32string ConvertText(std::u32string text) { return text; }
    /// Converts the text again, for when the way of converting has changed.
    void RefreshText();
    /// For a BuildMesh that makes its own use of the quads. Empty without a font.
    const TextLayout& LayOut();

    void BuildMesh(CanvasMesh& mesh) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The size of the text, and what it depended on that can change without the text being told.
    struct Measurement {
        Ref<Font> font;
        float pixelsPerUnit = 0;
        float width = 0;
        Vec2 size;
    };

    void OnFontRebuilt(Font& font) override;
    void OnDefaultFontChanged() override;

    void SetMeasuresDirty();
    /// For setters of what the text's size depends on.
    template <class T>
    void SetMeasureField(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value))
            SetMeasuresDirty();
    }
    Vec2 Measure(Measurement& last, bool wrap);

    std::string mText;
    Ref<Font> mFont;
    int mFontSize = 14;
    FontStyle mFontStyle = FontStyle::Normal;
    Alignment mAlignment = Alignment::UpperLeft;
    float mLineSpacing = 1;
    bool mRichText = true;
    bool mWrap = true;
    bool mTruncate = false;

    std::u32string mShownText;
    TextLayout mLayout;
    Measurement mUnwrapped;
    Measurement mWrapped;
};

/// Adds a quad with its corners in the order of a text's mesh.
void AddTextQuad(CanvasMesh& mesh, const Rect& area, const Rect& uv, Color32 color);

} // namespace vantor::engine
