#pragma once

#include "engine/canvas/graphics/Image.h"

namespace vantor {

class UIAtlasDesc;

/// Spells a text with the sprites of an atlas, each named by the prefix and one character, in a row from its
/// rectangle's bottom left corner. Characters without a sprite are skipped.
class ImageText final : public engine::Image {
public:
    const std::string& GetText() const { return mText; }
    void SetText(std::string_view text);
    const std::string& GetPrefix() const { return mPrefix; }
    void SetPrefix(std::string_view prefix);
    float GetSpacing() const { return mSpacing; }
    void SetSpacing(float spacing);

    /// The atlas's texture that holds the sprites; empty for its main texture.
    const std::string& GetTextureName() const { return mTextureName; }
    void SetTextureName(std::string_view name) { mTextureName = name; }
    UIAtlasDesc* GetAtlasDesc() const;
    void SetAtlasDesc(UIAtlasDesc* atlas);
    const std::string& GetAtlasBundlePath() const { return mAtlasBundlePath; }
    /// Takes the atlas of that bundle, which must be loaded.
    void SetAtlasBundlePath(std::string_view path);

    float GetPreferredWidth() const;
    float GetPreferredHeight() const;

    engine::Texture* GetMainTexture() const override;
    engine::Texture* GetAlphaTexture() const override;
    engine::LayoutSizes GetLayoutSizes(engine::Axis axis) override;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void BuildMesh(engine::CanvasMesh& mesh) override;

    void RefreshAtlas();
    void SetGlyphsDirty();
    /// Calls `visit` with each sprite that is drawn and its character's position.
    template <class Visitor>
    void ForEachSprite(Visitor&& visit) const;

    std::string mText;
    std::string mPrefix;
    float mSpacing = 0;
    std::string mTextureName;
    std::string mAtlasAssetName = "ui_atlas_desc";
    std::string mAtlasBundlePath;
    engine::Ref<UIAtlasDesc> mAtlasDesc;
    engine::Ref<engine::Texture> mAlphaTex;
};

} // namespace vantor
