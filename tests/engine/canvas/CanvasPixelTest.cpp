/*
 * Draws small canvases and checks the resulting picture by sampling or counting pixels, and in a
 * few tests by draw or rebuild counts. The fixture's overlay canvas matches the 64 by 64 picture,
 * so canvas units are pixels and expected counts are plain rectangle areas. Tests change a
 * property and capture again, so later expectations rest on the state that earlier lines left.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/graphics/MeshEffect.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "support/CanvasBuilder.h"
#include "support/PixelTest.h"

namespace vantor::engine {
namespace {

using namespace test;

// Moves a mesh by 32, half the picture's width, so its effect shows in a sampled pixel.
class Shift : public MeshEffect {
    void ModifyMesh(CanvasMesh& mesh) override {
        for (CanvasVertex& vertex : mesh.vertices)
            vertex.position.x += 32;
    }
};

class SplitAlphaImage : public RawImage {
public:
    Ref<Texture> Alpha;

    Texture* GetAlphaTexture() const override { return Alpha.Get(); }
};

struct CanvasPixelTest : PixelTest {
    /// Rows from the bottom, unfiltered.
    static Texture2D& MakeTexture(int width, const std::vector<Color>& pixels) {
        // The height follows from the pixel count, a multiple of the width: 12 pixels at width 4
        // make 3 rows. Point filtering keeps texel colours unmixed, which exact counts need.
        auto& texture = Create<Texture2D>(width, static_cast<int>(pixels.size()) / width);
        texture.SetPixels(pixels);
        texture.SetFilterMode(FilterMode::Point);
        return texture;
    }

    static constexpr Rect kScreen{0, 0, 64, 64};
    RectTransform& mRoot = AddOverlayCanvas();
};

TEST_F(CanvasPixelTest, LaterSiblingsAndHigherOrdersCoverOthers) {
    Image& red = AddImage(mRoot, kScreen, kRed);
    Image& green = AddImage(mRoot, kScreen, kGreen);
    EXPECT_TRUE(IsColor(Capture().At(5, 5), kGreen));
    red.GetTransform().SetSiblingIndex(1);
    EXPECT_TRUE(IsColor(Capture().At(5, 5), kRed));

    auto& inner = AddTo<Canvas>(green);
    // An order on a nested canvas has no effect until it overrides sorting; then 1 lifts green
    // above red and -1 sinks it below.
    inner.SetSortingOrder(1);
    EXPECT_TRUE(IsColor(Capture().At(5, 5), kRed));
    inner.SetOverrideSorting(true);
    EXPECT_TRUE(IsColor(Capture().At(5, 5), kGreen));
    inner.SetSortingOrder(-1);
    EXPECT_TRUE(IsColor(Capture().At(5, 5), kRed));

    DestroyNow(red.GetSceneObject());
    AddTo<CanvasGroup>(mRoot).SetAlpha(0.5f);
    EXPECT_TRUE(IsColor(Capture().At(5, 5), {0, 0.5f, 0}));
    green.GetTransform().SetParent(nullptr);
    green.GetSceneObject().SetActive(false);
    EXPECT_TRUE(IsColor(Capture().At(5, 5), kBlack));
}

TEST_F(CanvasPixelTest, ACameraDrawsItsCanvasInOrderWithRenderers) {
    Camera& camera = AddCamera();
    Canvas& canvas = *mRoot.GetComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::Camera);
    canvas.SetCamera(&camera);
    AddImage(mRoot, {0, 0, 64, 40}, kRed);
    auto& effect = *AddShape(Primitive::Quad, kGreen).GetComponent<Renderer>();
    effect.GetSharedMaterial()->SetRenderQueue(RenderQueue::kTransparent);

    // Pixel (32, 32) lies within both the quad and the 40-high image, so its colour tells which
    // was drawn last: the quad at order 1, then the canvas at 2.
    effect.SetSortingOrder(1);
    EXPECT_TRUE(IsColor(Capture().At(32, 32), kGreen));
    canvas.SetSortingOrder(2);
    EXPECT_EQ(CountPixels(Capture(), kRed), 64 * 40);
    camera.SetCullingMask(MaskOf(5));
    EXPECT_EQ(CountPixels(Capture(), kRed), 0);
}

TEST_F(CanvasPixelTest, GraphicsJoinEarlierDrawsOnlyWhereNothingLiesBetween) {
    Texture2D& blue = MakeTexture(1, {kBlue});
    for (const float x : {0, 16, 32, 48})
        AddWidget<RawImage>(AddImage(mRoot, {x, 0, 16, 16}, kRed).GetTransform(), {4, 4, 8, 8}).SetTexture(&blue);
    // In hierarchy order red and blue alternate, but no red square touches an earlier blue one, so
    // the four reds share one draw and the four blues another. The green square below covers the
    // first blue one, so it cannot join the reds and needs a third.
    EXPECT_EQ(CountDraws(), 2);

    AddImage(mRoot, {0, 0, 16, 16}, kGreen);
    EXPECT_EQ(CountDraws(), 3);
    EXPECT_EQ(CountPixels(Capture(), kBlue), 3 * 8 * 8);
}

TEST_F(CanvasPixelTest, OnlyWhatChangedIsRebuilt) {
    Image& image = AddImage(mRoot, {0, 0, 8, 8}, kRed);
    AddTo<Canvas>(AddImage(mRoot, {8, 8, 8, 8})).SetOverrideSorting(true);
    const auto rebuilt = [&] {
        const CanvasStats before = CanvasSystem::Stats;
        Step();
        return std::pair<int, int>(CanvasSystem::Stats.meshBuilds - before.meshBuilds,
                                   CanvasSystem::Stats.batchRebuilds - before.batchRebuilds);
    };
    // Two canvases with an image each are built once. A colour change then costs one mesh and one
    // batch rebuild, a move the batch alone.
    EXPECT_EQ(rebuilt(), std::pair(2, 2));
    EXPECT_EQ(rebuilt(), std::pair(0, 0));
    image.SetColor(kGreen);
    EXPECT_EQ(rebuilt(), std::pair(1, 1));
    for (const float x : {20, 40}) {
        image.GetRectTransform().SetAnchoredPosition({x, 40});
        EXPECT_EQ(rebuilt(), std::pair(0, 1));
    }
    EXPECT_TRUE(IsColor(Capture().At(40, 40), kGreen));
}

TEST_F(CanvasPixelTest, RectMasksCutPicturesWithoutSqueezingThemOrAddingDraws) {
    auto& outer = AddWidget<RectMask>(mRoot, {0, 0, 40, 64});
    auto& inner = AddWidget<RectMask>(outer.GetTransform(), {0, 0, 64, 10});
    Texture2D& texture = MakeTexture(2, {kRed, kGreen});
    AddWidget<RawImage>(inner.GetTransform(), kScreen).SetTexture(&texture);
    AddWidget<RawImage>(mRoot, {0, 63, 2, 1}).SetTexture(&texture);
    // The masks overlap in 40 by 10. The texture stays stretched over 64 columns, so red keeps its
    // 32 and green the remaining 8; squeezing would give 20 each. The small unmasked image adds a
    // pixel of each colour within the same draw.
    EXPECT_EQ(CountDraws(), 1);
    EXPECT_EQ(CountPixels(Capture(), kRed), 32 * 10 + 1);
    EXPECT_EQ(CountPixels(Capture(), kGreen), 8 * 10 + 1);

    outer.SetEnabled(false);
    EXPECT_EQ(CountPixels(Capture(), kGreen), 32 * 10 + 1);
}

TEST_F(CanvasPixelTest, StencilMasksTakeTheShapeOfTheirGraphicNestAndCleanUp) {
    auto& leftHalf = AddWidget<RawImage>(mRoot, kScreen);
    leftHalf.SetTexture(&MakeTexture(2, {kBlue, kClear}));
    auto& mask = AddTo<Mask>(leftHalf);
    Image& strip = AddImage(leftHalf.GetTransform(), {0, 0, 64, 10});
    AddTo<Mask>(strip).SetShowsGraphic(false);
    AddImage(strip.GetTransform(), kScreen, kRed);

    // A second, unrelated mask follows the nested pair: stencil values left over from them would
    // spoil its 4 by 4 area.
    Image& corner = AddImage(mRoot, {60, 60, 4, 4});
    AddTo<Mask>(corner);
    AddImage(corner.GetTransform(), {-60, -60, 64, 64}, kGreen);

    const Picture screen = Capture();
    // Red is cut by both masks, the left half and the 10-high strip; blue keeps the other 54 rows
    // of its half.
    EXPECT_EQ(CountPixels(screen, kRed), 32 * 10);
    EXPECT_EQ(CountPixels(screen, kBlue), 32 * 54);
    EXPECT_EQ(CountPixels(screen, kGreen), 4 * 4);
    mask.SetShowsGraphic(false);
    EXPECT_EQ(CountPixels(Capture(), kBlue), 0);
}

TEST_F(CanvasPixelTest, FillsShowTheirShareFromTheirOrigin) {
    Image& image = AddImage(mRoot, kScreen, kRed);
    image.SetType(ImageType::Filled);
    // Quarters end between pixels, which makes the counts exact: 0.25 is 1024 pixels, 0.75 is
    // 3072. The sampled point then tells which side or direction was filled.
    const struct {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        int x, y;
    } cases[] = {{FillMethod::Horizontal, 0, true, 0.25f, 5, 60}, {FillMethod::Horizontal, 1, true, 0.25f, 60, 5},
                 {FillMethod::Vertical, 1, true, 0.25f, 5, 60},   {FillMethod::Radial, 2, true, 0.25f, 60, 50},
                 {FillMethod::Radial, 2, false, 0.25f, 5, 50},    {FillMethod::Radial, 1, true, 0.75f, 5, 50}};
    for (const auto& fill : cases) {
        image.SetFillMethod(fill.method);
        image.SetFillOrigin(fill.origin);
        image.SetFillClockwise(fill.clockwise);
        image.SetFillAmount(fill.amount);
        const Picture screen = Capture();
        EXPECT_EQ(CountPixels(screen, kRed), 64 * 64 * fill.amount) << &fill - cases;
        EXPECT_TRUE(IsColor(screen.At(fill.x, fill.y), kRed)) << &fill - cases;
    }
}

TEST_F(CanvasPixelTest, ASlicedSpriteKeepsItsBorderAndItsPlaceInTheAtlas) {
    Texture2D& atlas = MakeTexture(4, {kBlue, kRed, kRed, kRed, kBlue, kRed, kGreen, kRed, kBlue, kRed, kRed, kRed});
    Image& image = AddImage(mRoot, {0, 0, 30, 60});
    // The sprite leaves out the atlas's blue column and has green in the middle of its 3 by 3
    // texels. At 30 by 60 a texel covers 10 by 20; with the aspect kept the sprite shrinks to 30
    // by 30; sliced, a border of 1 leaves 28 by 58.
    image.SetSprite(&Create<Sprite>(atlas, Rect{1, 0, 3, 3}, Vec2(), Vec4(1)));
    EXPECT_EQ(CountPixels(Capture(), kGreen), 10 * 20);
    image.SetPreserveAspect(true);
    EXPECT_EQ(CountPixels(Capture(), kGreen), 10 * 10);
    image.SetType(ImageType::Sliced);
    EXPECT_EQ(CountPixels(Capture(), kGreen), 28 * 58);
    EXPECT_EQ(CountPixels(Capture(), kBlue), 0);
}

TEST_F(CanvasPixelTest, MeshEffectsAndAlphaTexturesReachTheScreen) {
    auto& image = AddWidget<SplitAlphaImage>(mRoot, {0, 0, 32, 64});
    image.SetColor(kGreen);
    // Rows go from the bottom, so the red lower half shows and the black upper half is hidden: 32
    // by 32 pixels remain, which the effect moves to start at column 32.
    image.Alpha = MakeTexture(1, {kRed, kBlack});
    auto& effect = AddTo<Shift>(image);
    EXPECT_EQ(CountPixels(Capture(), kGreen), 32 * 32);
    EXPECT_TRUE(IsColor(Capture().At(40, 5), kGreen));
    DestroyNow(effect);
    EXPECT_TRUE(IsColor(Capture().At(5, 5), kGreen));
}

} // namespace
} // namespace vantor::engine
