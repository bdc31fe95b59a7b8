/*
 * Generates the content that emoji texts and combat numbers need, from plain coloured sprites.
 * LoadAtlas paints a picture, describes its sprites in JSON and loads the result as a bundle; the
 * emoji and number builders use it with their own sprite names and sizes. Those names matter,
 * because emoji frames and number ids are found by them.
 */
#include "support/TextContent.h"

#include "base/Picture.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "resources/descriptors/UIAtlasDesc.h"
#include "support/Documents.h"
#include "support/SampleShaders.h"
#include "support/TestBundles.h"
#include "support/TextBuilder.h"
#include "ui/combat/AtlasData.h"
#include "ui/combat/GpuFont2d.h"
#include "ui/combat/SkarnFont2DManager.h"
#include "ui/text/EmojiTextModifyer.h"

namespace vantor::test {

using namespace engine;

UIAtlasDesc& LoadAtlas(TestEngine& engine, std::string_view bundleName, const std::vector<PlainSprite>& sprites) {
    // Every sprite gets a square cell of its own in one row. With the margin of 2, a sprite may be
    // at most 62 wide and high to stay inside its cell.
    constexpr int kCell = 64;
    Picture picture{kCell * static_cast<int>(sprites.size()), kCell};
    for (int i = 0; i < picture.width * picture.height; ++i)
        picture.pixels.push_back(ToColor32(sprites[i % picture.width / kCell].color));

    StringMap files{{"picture.png", std::string(AsText(EncodePng(picture)))}};
    std::string names;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const PlainSprite& sprite = sprites[i];
        // The second sprite starts at x = 66, two pixels into its cell. The whole cell has the
        // sprite's colour, so sampling slightly past the edge still gives that colour.
        files[sprite.name + ".json"] =
            fmt::format(R"({{"type": "Sprite", "texture": "picture", "rect": [{}, 2, {}, {}]}})", i * kCell + 2,
                        sprite.width, sprite.height);
        names += fmt::format(R"({}"{}")", i > 0 ? ", " : "", sprite.name);
    }
    files["ui_atlas_desc.json"] =
        fmt::format(R"({{"type": "UIAtlasDesc", "mTextureList": ["picture"], "mSpriteList": [{}]}})", names);
    WriteBundle(engine, bundleName, files);
    return LoadAsset<UIAtlasDesc>(engine, bundleName, "ui_atlas_desc");
}

void LoadEmojiBundles(TestEngine& engine) {
    LoadAtlas(engine, "ui/ui_emoji.ab",
              {{"@a0001_001", {1, 0, 0}, 30},
               {"@a0001_002", {0, 1, 0}, 30},
               {"@a0001_003", {0, 0, 1}, 30},
               {"@a0002_001", {1, 1, 0}},
               {"@a0009_001", {0, 1, 1}},
               {"@a0009_002"}});
    // The material refers to the shader by its file name in this bundle, "emoji", not by the
    // sample's name for it.
    WriteBundle(engine, "default.ab",
                {{"emoji.glsl", ReadSampleShader("ui_emoji")},
                 {"mat_ui_emoji.json", R"({"type": "Material", "shader": "emoji"})"}});
    LoadAsset<Material>(engine, "default.ab", "mat_ui_emoji");
}

EmojiText& AddEmojiText(Transform& parent, const Rect& area, std::string_view content) {
    RectTransform& rect = AddRect(parent, area);
    // The modifyer sits on a child of the rect that holds the text, and is in place before the
    // text component is added.
    AddWidget<EmojiTextModifyer>(rect, {});
    EmojiText& text = AddTo<EmojiText>(rect);
    text.SetFont(Font::GetSystem());
    text.SetFontSize(20);
    text.SetText(content);
    return text;
}

GpuFont2d& AddCombatNumbers(TestEngine& engine) {
    std::vector<PlainSprite> sprites{{"11", {0, 0, 1}, 30, 16}, {"12", {0, 0, 1}, 31, 16}, {"20", {1, 0, 0}, 40, 16}};
    // Each digit has its own width, so a test can tell from the size which one was drawn: 7 is 17
    // wide.
    for (int digit = 0; digit < 10; ++digit)
        sprites.push_back({std::to_string(digit), {0, 1, 0}, 10 + digit, 16});
    UIAtlasDesc& atlas = LoadAtlas(engine, "numbers.ab", sprites);

    auto& manager = SceneObject::Create("numbers").AddComponent<SkarnFont2DManager>();
    manager.shader = Create<Shader>(ReadSampleShader("combat_number"));
    manager.atlasData = Create<AtlasData>();
    // The sprite's name doubles as its numeric id, so every name in the list above has to be a
    // number, and no two may be equal.
    for (const PlainSprite& sprite : sprites)
        manager.atlasData->atlas.push_back({.id = std::stoi(sprite.name), .sprite = atlas.GetSprite(sprite.name)});

    auto& numbers = AddTo<GpuFont2d>(manager);
    Documents documents;
    // The order of these curve sets is the animation number, since each round appends one
    // controller.
    for (const std::string_view curves : {
             R"({"path": "Font2d", "field": "position.y", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]},
                {"path": "Font2d", "component": "GPUFont", "field": "alpha",
                 "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
                {"path": "Font2d", "component": "GPUFont", "field": "hide",
                 "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]})",
             R"({"path": "Font2d", "component": "GPUFont", "field": "hide", "keys": [{"time": 0, "value": 0}]})", ""}) {
        // The controller below refers to its clip by the name "clip", so the clip of this round
        // has to be added first.
        documents.Add("clip", fmt::format(R"({{"type": "AnimationClip", "curves": [{}]}})", curves));
        numbers.controllers.emplace_back(documents.Add<AnimatorController>(
            "controller",
            R"({"type": "AnimatorController", "layers": [{"states": [{"name": "a", "clip": "clip"}]}]})"));
    }
    return numbers;
}

} // namespace vantor::test
