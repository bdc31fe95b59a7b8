/*
 * Turns chat markup into a mesh of glyphs, emoji and underlines, and answers clicks on the
 * underlined stretches. ConvertText strips the markup and keeps the positions of emoji and
 * underlines, which BuildMesh later matches against the laid-out quads. Still emoji go into this
 * text's own mesh, while animated ones are handed to the child, which calls back AddEmojiQuad for
 * their current frame. OnLateUpdate then only marks the child for rebuilding when the shared clock
 * reaches a new tick. The click areas come from the last mesh build, so they match what is on
 * screen.
 */
#include "ui/text/EmojiText.h"

#include "base/CallIfSet.h"
#include "engine/render/Material.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"
#include "resources/assets/AssetManager.h"
#include "resources/descriptors/UIAtlasDesc.h"
#include "ui/text/EmojiMaterials.h"
#include "ui/text/EmojiTextModifyer.h"

namespace vantor {

using engine::CanvasMesh;
using engine::TextQuad;

namespace {

constexpr const char* kBundleSuffx = ".ab";
/// Emoji hang this many pixels below the baseline.
constexpr float kEmojiDrop = 3;
/// As a share of the font size.
constexpr float kUnderLineSize = 0.05f;

constexpr Color32 kEmojiMark{0, 0, 0, 0};
constexpr Rect kUnderLineMark{2, 0, 0, 0};
// A fully transparent black glyph would equal kEmojiMark and be taken for an emoji, so BuildMesh
// gives each glyph of zero alpha this white instead.
constexpr Color32 kInvisibleGlyph{255, 255, 255, 0};

// Counts emoji frames on the engine's clock, so all texts animate in step. At 4 frames a second,
// 2.6 seconds give 10.4, hence tick 10; a rate of 0 or less holds the tick at 0.
int GetTick() {
    return TruncateToInt(engine::Time::GetTime() * std::max(EmojiText::framePreSec, 0));
}

} // namespace

// The bundle paths stay as they were, so a later SetGray that finds a shared material replaces the
// one given here.
void EmojiText::Init(UIAtlasDesc* atlas, engine::Material* material) {
    SetAtalsDesc(atlas);
    UseMaterial(material);
}

UIAtlasDesc* EmojiText::GetAtalsDesc() const {
    return mAtlasDesc.Get();
}

void EmojiText::SetAtalsDesc(UIAtlasDesc* atlas) {
    mAtlasDesc = atlas;
    mAtlas = EmojiAtlas(atlas, mEmojiStartId);
    RefreshText();
}

void EmojiText::SetEmojiRes(std::string_view descPath, std::string_view spritePath, int emojiStartId) {
    if (descPath == mDescBundlePath && spritePath == mSpriteBundlePath)
        return;
    mDescBundlePath = descPath;
    mSpriteBundlePath = spritePath;
    // Must be set before SetAtalsDesc, which builds mAtlas from it. The shared material comes
    // last, since its lookup reads the new atlas and sprite path.
    mEmojiStartId = emojiStartId;
    SetUpChild();
    SetAtalsDesc(LoadAtlasDesc());
    UseSharedMaterial(mIsGray);
}

void EmojiText::SetEmojiScale(float scale) {
    if (Change(mEmojiScale, scale))
        RefreshText();
}

void EmojiText::SetGray(bool gray) {
    // The flag changes only once the material is found, so a failed switch can be tried again with
    // the same call.
    if (gray != mIsGray && UseSharedMaterial(gray))
        mIsGray = gray;
}

void EmojiText::OnCreate() {
    Text::OnCreate();
    SetUpChild();
    // An atlas that is already set wins over the bundle's. It still goes through SetAtalsDesc,
    // because mAtlas has to be built from it.
    SetAtalsDesc(mAtlasDesc ? mAtlasDesc.Get() : LoadAtlasDesc());
    UseSharedMaterial(mIsGray);
}

UIAtlasDesc* EmojiText::LoadAtlasDesc() const {
    // With the default paths this asks for "ui_atlas_desc" in "ui/ui_emoji.ab".
    return AssetManager::Instance().GetAssetObjWithType<UIAtlasDesc>(mDescBundlePath + kBundleSuffx, mDescAssetName);
}

void EmojiText::SetUpChild() {
    if (!mChildModifyer)
        mChildModifyer = GetSceneObject().GetComponentInChildren<EmojiTextModifyer>(engine::Search::All);
    EmojiTextModifyer* child = mChildModifyer.Get();
    if (!child)
        return;
    child->SetEmojiText(*this);
    child->SetMaterial(&GetMaterial());
    // The child covers this text and would otherwise catch the pointer in its place.
    child->SetRaycastTarget(false);
    // The same pivot and a stretched rectangle give both the same local space, in which BuildMesh
    // computes the emoji areas.
    child->GetRectTransform().SetPivot(GetRectTransform().GetPivot());
    child->GetRectTransform().Stretch();
}

bool EmojiText::UseSharedMaterial(bool gray) {
    engine::Material* material =
        FindEmojiMaterial(mMaterialBundlePath + kBundleSuffx, mSpriteBundlePath, mAtlasDesc.Get(), gray);
    // When none is found, the present material stays in use.
    if (material)
        UseMaterial(material);
    return material != nullptr;
}

void EmojiText::UseMaterial(engine::Material* material) {
    SetMaterial(material);
    if (mChildModifyer)
        mChildModifyer->SetMaterial(material);
}

std::optional<Vec2> EmojiText::FindEmojiSize(std::string_view id) const {
    const engine::Sprite* sprite = mAtlas.FindFrame(id);
    if (!sprite)
        return std::nullopt;
    const Vec2 size = sprite->GetRect().Size();
    // The upper limit keeps an emoji no taller than kMaxFontSize, whatever the scale, and a
    // negative scale gives size 0. Heights below 1 count as 1, which avoids dividing by zero.
    // Within the limit, a sprite of 50 by 40 at scale 1.5 becomes 75 by 60.
    return size * Clamp(mEmojiScale, 0.0f, engine::kMaxFontSize / std::max(size.y, 1.0f));
}

std::u32string EmojiText::ConvertText(std::u32string text) {
    EmojiMarkup markup = GetRichText()
                             ? EmojiMarkup::Convert(text, [this](std::string_view id) { return FindEmojiSize(id); })
                             : EmojiMarkup{std::move(text)};
    // Without rich text both lists are empty here, which drops the emoji and underlines of the
    // previous text.
    mEmoji = std::move(markup.emoji);
    mUnderLines = std::move(markup.underLines);
    return std::move(markup.text);
}

engine::TextSettings EmojiText::GetSettings() const {
    engine::TextSettings settings = Text::GetSettings();
    // BuildMesh compares quad.source with positions in the converted text, so the quads have to be
    // numbered in the same way.
    settings.numbering = engine::QuadNumbering::WithoutTags;
    return settings;
}

void EmojiText::BuildMesh(CanvasMesh& mesh) {
    const std::span<const TextQuad> laidOut = LayOut().GetQuads();
    // A copy, because emoji quads get a new area below and AddUnderLines must measure the changed
    // ones.
    std::vector<TextQuad> quads(laidOut.begin(), laidOut.end());
    std::vector<EmojiInfo> animated;
    auto emoji = mEmoji.begin();
    for (TextQuad& quad : quads) {
        // Both lists run in ascending order, so one pass is enough. Emoji whose quad was not laid
        // out are passed over: with emoji at 2 and 5 and quads from 0, 1, 3, 4 and 5, the first is
        // dropped at 3 and the second met at 5.
        while (emoji != mEmoji.end() && emoji->position < quad.source)
            ++emoji;
        const bool isEmoji = emoji != mEmoji.end() && emoji->position == quad.source;
        const std::optional<Vec2> size = isEmoji ? FindEmojiSize(emoji->id) : std::nullopt;
        // An emoji that the atlas lacks is drawn like a glyph, from the quad that holds its place.
        if (!size) {
            engine::AddTextQuad(mesh, quad.area, quad.uv, quad.color.a > 0 ? quad.color : kInvisibleGlyph);
            continue;
        }
        // The drop is in pixels and the area in canvas units, so at a canvas scale of 2 it is 1.5
        // units.
        quad.area = {quad.area.x, quad.area.y - kEmojiDrop / GetCanvasScale(), size->x, size->y};
        if (mAtlas.IsAnimated(emoji->id))
            animated.push_back({quad.area, emoji->id});
        else
            AddEmojiQuad(mesh, {quad.area, emoji->id});
    }
    AddUnderLines(mesh, quads);

    mShownTick = GetTick();
    // A text without animated emoji asks for no late update and so costs nothing between rebuilds.
    SetPhaseWanted(engine::Phase::LateUpdate, !animated.empty());
    if (mChildModifyer)
        mChildModifyer->SetData(std::move(animated));
}

bool EmojiText::AddEmojiQuad(CanvasMesh& mesh, const EmojiInfo& emoji) const {
    const engine::Sprite* sprite = mAtlas.FindFrame(emoji.id, GetTick());
    if (sprite)
        engine::AddTextQuad(mesh, emoji.area, sprite->GetUvRect(), kEmojiMark);
    return sprite != nullptr;
}

void EmojiText::AddUnderLines(CanvasMesh& mesh, std::span<const TextQuad> quads) {
    mHrefClickAreaList.clear();
    const auto fontSize = static_cast<float>(GetFontSize());
    // A line thinner than a pixel may fall between two rows.
    const float thickness = std::max(kUnderLineSize * fontSize, 1 / GetCanvasScale());
    // Counts underlines, not boxes: one that wraps onto two lines gives two click areas with the
    // same number, and one without a box still uses up its number.
    int number = 0;
    for (const EmojiMarkup::UnderLine& underLine : mUnderLines) {
        ++number;
        for (const Rect& run : engine::GetLineBoxes(quads, underLine.first, underLine.end)) {
            engine::AddTextQuad(mesh, {run.x, run.y - thickness, run.width, thickness}, kUnderLineMark,
                                underLine.col32);
            // The box is one font size high, whatever the height of the run. Its centre is rounded
            // down: at size 25 it lies 12 above the run's bottom, with 12.5 to either side.
            const Vec3 center(run.Center().x, run.y + std::floor(fontSize / 2), 0);
            mHrefClickAreaList.push_back({{center, Vec3(run.width, fontSize, 0) / 2.0f}, number});
        }
    }
}

void EmojiText::OnLateUpdate() {
    if (Change(mShownTick, GetTick()) && mChildModifyer)
        mChildModifyer->SetVerticesDirty();
}

void EmojiText::OnPointerClick(engine::PointerEvent& event) {
    const std::optional<Vec2> point = GetRectTransform().ScreenToLocal(event.position, event.GetPressCamera());
    if (!point || !mHrefClickUA)
        return;
    // The number is passed as a copy and the loop left at once, since the callback may change the
    // text and so lead to this list being refilled.
    for (const ClickArea& area : mHrefClickAreaList)
        if (area.box.Contains({*point, 0}))
            return CallIfSet(mHrefClickUA, int{area.number});
}

void EmojiText::ListFields(engine::FieldVisitor& fields) {
    Text::ListFields(fields);
    fields("emojiScale", mEmojiScale);
    fields("mEmojiStartId", mEmojiStartId);
    fields("DescBundlePath", mDescBundlePath);
    fields("DescAssetName", mDescAssetName);
    fields("SpriteBundlePath", mSpriteBundlePath);
    fields("MaterialBundlePath", mMaterialBundlePath);
    fields("m_AtlasDesc", mAtlasDesc);
    fields("mChildModifyer", mChildModifyer);
}

} // namespace vantor
