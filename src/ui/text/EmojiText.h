#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/text/Text.h"
#include "ui/text/EmojiAtlas.h"
#include "ui/text/EmojiMarkup.h"

namespace vantor {

class EmojiTextModifyer;

/// Chat text: "[e12]" shows an animated emoji, and "<under=#ff0000>...</under>" a coloured, underlined stretch that
/// can be clicked. An EmojiTextModifyer on a child draws the animated emoji, so that animating lays nothing out.
///
/// Its material tells three kinds of quad apart: an emoji has the colour (0, 0, 0, 0), an underline has the texture
/// coordinates (2, 0), and the rest are glyphs. The bundles of its atlas and material must be loaded before it is made.
class EmojiText final : public engine::Text, public engine::PointerClickHandler, public engine::PointerDownHandler {
public:
    /// An emoji where it is drawn.
    struct EmojiInfo {
        Rect area;
        std::string id;
    };

    /// Frames of all emoji each second; 0 or less stops them.
    static inline int framePreSec = 4;

    /// Gets the number of the underline that was clicked, from 1.
    std::function<void(int)> mHrefClickUA;
    void RegisterClickHref(std::function<void(int)> callback) { mHrefClickUA = std::move(callback); }

    /// Takes these instead of those of its bundles.
    void Init(UIAtlasDesc* atlas, engine::Material* material);
    UIAtlasDesc* GetAtalsDesc() const;
    void SetAtalsDesc(UIAtlasDesc* atlas);
    /// Goes over to other bundles, named without their ending. Does nothing if both are the present ones.
    void SetEmojiRes(std::string_view descPath, std::string_view spritePath, int emojiStartId);
    void SetEmojiScale(float scale);
    void SetGray(bool gray);

    /// Adds the emoji's present frame to the mesh; false if the atlas lacks it.
    bool AddEmojiQuad(engine::CanvasMesh& mesh, const EmojiInfo& emoji) const;

    engine::TextSettings GetSettings() const override;
    void OnPointerClick(engine::PointerEvent& event) override;
    /// Keeps a press on the text from going to a control that it lies in.
    void OnPointerDown(engine::PointerEvent&) override {}

    void ListFields(engine::FieldVisitor& fields) override;

private:
    /// One line's worth of an underline.
    struct ClickArea {
        Bounds box;
        int number = 0;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    std::u32string ConvertText(std::u32string text) override;
    void BuildMesh(engine::CanvasMesh& mesh) override;
    void AddUnderLines(engine::CanvasMesh& mesh, std::span<const engine::TextQuad> quads);

    std::optional<Vec2> FindEmojiSize(std::string_view id) const;
    UIAtlasDesc* LoadAtlasDesc() const;
    void SetUpChild();
    /// Takes the shared material, normal or grey, for itself and the child. False if there is none.
    bool UseSharedMaterial(bool gray);
    void UseMaterial(engine::Material* material);

    float mEmojiScale = 1;
    int mEmojiStartId = 1;
    std::string mDescBundlePath = "ui/ui_emoji";
    std::string mDescAssetName = "ui_atlas_desc";
    std::string mSpriteBundlePath = "ui/ui_emoji";
    std::string mMaterialBundlePath = "default";
    engine::Ref<UIAtlasDesc> mAtlasDesc;
    engine::Ref<EmojiTextModifyer> mChildModifyer;

    EmojiAtlas mAtlas;
    std::vector<EmojiMarkup::Emoji> mEmoji;
    std::vector<EmojiMarkup::UnderLine> mUnderLines;
    std::vector<ClickArea> mHrefClickAreaList;
    int mShownTick = 0;
    bool mIsGray = false;
};

} // namespace vantor
