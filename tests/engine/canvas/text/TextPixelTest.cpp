/*
 * Renders text on a canvas of 256 by 128 and judges the captured pixels, mostly by the box around
 * all pixels of one colour. Each part of a scene therefore gets a colour of its own. The tests
 * cover glyph orientation, the default font, the glyph atlas under pressure, outline and shadow,
 * gradients and the overlay. The atlas and the default font outlive a single text object, so
 * changing them in one place can show up in another.
 */
#include "base/Text.h"
#include "engine/canvas/graphics/Shadow.h"
#include "engine/canvas/overlay/FpsOverlay.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/canvas/text/DefaultFont.h"
#include "engine/canvas/text/MeshText.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "support/PixelTest.h"
#include "support/PointerDriver.h"
#include "support/TextBuilder.h"

namespace vantor::engine {
namespace {

using namespace test;

constexpr Rect kScreen{0, 0, 256, 128};

/// The box around the pixels that are about that colour.
Rect FindInk(const Picture& picture, const Color& color) {
    // The bounds start inverted, so that without a match min stays above max and the result is an
    // empty box. A pixel covers one unit, hence the + 1 for the upper bound.
    Vec2 min(INFINITY), max(-INFINITY);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (IsColor(picture.At(x, y), color, 0.3f)) {
                min = glm::min(min, Vec2(x, y));
                max = glm::max(max, Vec2(x + 1, y + 1));
            }
    return min.x < max.x ? Rect::FromMinMax(min, max) : Rect{};
}

std::string Ideographs(int first, int count) {
    std::u32string text;
    // Counts up from the start of the common Chinese block, so calls with separate ranges ask for
    // entirely different glyphs.
    for (int i = 0; i < count; ++i)
        text += static_cast<char32_t>(0x4E00 + first + i);
    return EncodeUtf8(text);
}

class TextPixelTest : public PixelTest {
protected:
    TextPixelTest() : PixelTest(256, 128) {}

    RectTransform& Root = AddOverlayCanvas();
};

TEST_F(TextPixelTest, DrawsGlyphsUprightInTheirColours) {
    AddText(Root, kScreen, "<color=#ff0000>一</color><color=#00ff00>T</color><color=#0000ff>口</color>", 80);
    const Picture screen = Capture();
    // The shapes reveal mistakes: 一 is a flat stroke, T has ink at the upper left but not at the
    // lower left, which shows whether it is upright, and 口 is hollow in the middle.
    const Rect stroke = FindInk(screen, kRed), tee = FindInk(screen, kGreen), box = FindInk(screen, kBlue);
    EXPECT_GT(stroke.width, stroke.height * 6);
    EXPECT_LE(stroke.Max().x, tee.x);
    EXPECT_TRUE(IsColor(screen.At(tee.x + 2, tee.Max().y - 3), kGreen));
    EXPECT_TRUE(IsColor(screen.At(tee.x + 2, tee.y + 2), kBlack));
    EXPECT_GT(box.width, 40);
    EXPECT_TRUE(IsColor(screen.At(box.Center().x, box.Center().y), kBlack));
}

TEST_F(TextPixelTest, FollowsTheDefaultFont) {
    Text& text = AddText(Root, kScreen, "中", 60);
    // Without a font of its own the text uses the default one, and shows and measures nothing as
    // long as there is none. Setting or destroying the default must take effect without touching
    // the text again.
    text.SetFont(nullptr);
    EXPECT_EQ(CountPixels(Capture(), kWhite), 0);
    EXPECT_EQ(text.GetPreferredWidth(), 0);

    gDefaultFont = Font::GetSystem();
    EXPECT_GT(CountPixels(Capture(), kWhite), 200);
    EXPECT_EQ(text.GetPreferredWidth(), 60);

    DestroyNow(*gDefaultFont);
    EXPECT_EQ(CountPixels(Capture(), kWhite), 0);
}

TEST_F(TextPixelTest, StaysTheSameWhileTheAtlasGrowsAndIsEmptied) {
    AddText(Root, kScreen, "常驻 label", 30);
    const Picture before = Capture();
    const Font& font = *Font::GetSystem();

    // This text lies right of the screen. It only fills the atlas, so any change in the picture
    // comes from the visible label losing or mixing up its glyphs.
    Text& offScreen = AddText(Root, {1000, 0, 100, 100}, "", 120);
    for (int round = 0; round < 5; ++round) {
        offScreen.SetText(Ideographs(round * 100, 100));
        ASSERT_TRUE(Capture().pixels == before.pixels) << round;
    }
    EXPECT_EQ(Font::GetSystem()->GetTexture().GetWidth(), GlyphAtlas::kMaxSize);
    // Five rounds asked for 500 different glyphs, so fewer than 400 can remain only if some were
    // thrown out.
    EXPECT_LT(font.GetGlyphCount(), 400u) << "it was emptied on the way";

    offScreen.SetText(Ideographs(1000, 2000));
    EXPECT_TRUE(Capture().pixels == before.pixels) << "large glyphs give way";
    EXPECT_FALSE(Logged.Has("more glyphs"));

    // So many glyphs do not fit at any size, which is logged once the frames have run.
    offScreen.SetText(Ideographs(1000, 16000));
    Step(2);
    EXPECT_TRUE(Logged.Has("more glyphs"));
    const std::size_t runs = TextLayout::GetRunCount();
    Step(3);
    // An unchanged count shows that no text is laid out again in frames where nothing changed.
    EXPECT_EQ(TextLayout::GetRunCount(), runs) << "an atlas that overflows must come to rest";

    offScreen.SetText("");
    // Lets many frames pass with hardly any drawing, after which the label must still find its
    // glyphs. The interval is shared state and has to be 1 again for the capture.
    Graphics::RenderFrameInterval = 1000;
    Step(400);
    Graphics::RenderFrameInterval = 1;
    offScreen.SetText("a");
    EXPECT_TRUE(Capture().pixels == before.pixels);
}

TEST_F(TextPixelTest, OutlineSurroundsAndShadowTrails) {
    Text& text = AddText(Root, {20, 0, 200, 128}, "口", 80);
    const Rect glyph = FindInk(Capture(), kWhite);

    auto& outline = AddTo<Outline>(text);
    outline.SetEffectColor(kRed);
    outline.SetEffectDistance({3, -3});
    const Picture screen = Capture();
    EXPECT_EQ(FindInk(screen, kWhite), glyph);
    // The outline reaches 3 pixels beyond the glyph on each side and lies behind it, so the white
    // box is unchanged.
    EXPECT_EQ(FindInk(screen, kRed), Rect::FromMinMax(glyph.Min() - 3.0f, glyph.Max() + 3.0f));

    outline.SetEnabled(false);
    auto& shadow = AddTo<Shadow>(text);
    shadow.SetEffectColor(kBlue);
    // The shift of 100 exceeds the glyph's size of 80, so the glyph hides no part of its shadow.
    shadow.SetEffectDistance({100, -2});
    EXPECT_EQ(FindInk(Capture(), kBlue).Min(), glyph.Min() + Vec2(100, -2));
}

TEST_F(TextPixelTest, MeshTextShadesEachGlyph) {
    auto& text = AddText<MeshText>(Root, kScreen, "口", 100);
    // A vertical gradient uses the first colour for the top and the third for the bottom. The
    // green ones must not appear.
    text.SetColorGradientPreset({GradientMode::Vertical, kRed, kGreen, kBlue, kGreen});
    const Picture screen = Capture();
    EXPECT_GT(FindInk(screen, kRed).y, FindInk(screen, kBlue).Max().y);
    EXPECT_GT(FindInk(screen, kBlue).width, 50);
    EXPECT_EQ(FindInk(screen, kGreen), Rect{});
}

class Tool : public Component {
public:
    int Clicks = 0;
    std::string Typed = "a";

private:
    void OnOverlay() override {
        Overlay::Label("错误 error", kRed);
        Clicks += Overlay::Button("clear");
        // The text goes in and comes back on each call, so the component holds it between frames.
        Typed = Overlay::TextField(Typed);
        // The quad spans 200 to 240 by 10 to 50 and the clip leaves 210 to 240 by 10 to 30.
        Overlay::DrawQuad({200, 10, 40, 40}, {.color = kBlue, .clip = Rect{210, 0, 100, 30}});
        Overlay::DrawLine({100, 5.5f}, {150, 5.5f}, {kGreen});
    }
};

TEST_F(TextPixelTest, OverlayDrawsAndTakesInput) {
    Tool& tool = SceneObject::Create("tool").AddComponent<Tool>();
    const Picture screen = Capture();
    const Rect label = FindInk(screen, kRed);
    EXPECT_TRUE(label.x < 15 && label.y > 95 && label.width > 60);
    EXPECT_EQ(FindInk(screen, kBlue), (Rect{210, 10, 30, 20}));
    EXPECT_NEAR(FindInk(screen, kGreen).width, 50, 1);

    const Vec2 button(20, 75), field(20, 45);
    PointerDriver mouse(*this);
    // A click needs press and release on the same button, so neither dragging onto it nor off it
    // counts. The posted text is lost because no field has been clicked yet.
    mouse.Drag(label.Center(), button);
    mouse.Drag(button, label.Center());
    Input::PostText("lost");
    Step();
    EXPECT_EQ(tool.Clicks, 0);
    mouse.Click(button);
    EXPECT_EQ(tool.Clicks, 1);

    mouse.Click(field);
    Input::PostText("中文");
    mouse.PressKey(Key::Backspace);
    EXPECT_EQ(tool.Typed, "a中");
}

TEST_F(TextPixelTest, FpsOverlayShowsTheRate) {
    FpsOverlay::GetOrAdd().Offset = {50, 10};
    // Frames of 0.04 seconds make 1 / 0.04 = 25 per second, and 13 of them last 0.52 seconds.
    Step(13, 0.04f);
    EXPECT_EQ(FpsOverlay::GetOrAdd().GetReadout(), "FPS 25  max 40 ms");
    const Rect ink = FindInk(Capture(), {0.3f, 1, 0.3f, 1});
    // The offset counts from the upper right corner: 256 - 50 = 206, and 128 - 10 = 118 less the
    // room above the glyphs.
    EXPECT_NEAR(ink.Max().x, 206, 3);
    EXPECT_NEAR(ink.Max().y, 114, 4);
}

} // namespace
} // namespace vantor::engine
