/*
 * Registers the interface's rectangles, canvases, sprites and drawing widgets with the script
 * binding. ExportCanvas runs ExportCanvases first and ExportGraphics second, which puts each base
 * registered here, such as Widget and Graphic, ahead of the classes derived from it. Changes to
 * layouts and meshes are marked as out of date and worked out before the next drawing, and scripts
 * that need the sizes sooner can ask for that work at once. Enumerations are exported as classes
 * of constants, which the matching properties take as values.
 */
#include "binding/Exports.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "script/engine/EngineExports.h"

namespace vantor {
namespace {

using namespace engine;

// Builds a sprite for a script that may leave out any argument but the texture. Each default is
// chosen on its own, so a pivot can be given with nil for the rectangle.
Sprite& NewSprite(Texture& texture, std::optional<Rect> rect, std::optional<Vec2> pivot, std::optional<Vec4> border) {
    // An absent rectangle is passed on as a default Rect, which stands for the whole texture, so
    // the sprite and not this function finds the size. An absent pivot is 0.5 on both axes, the
    // middle: for a rectangle of 64 by 32 pixels that is the point 32, 16.
    return Create<Sprite>(texture, rect.value_or(Rect()), pivot.value_or(Vec2(0.5f)), border.value_or(Vec4()));
}

void ExportCanvases(binding::Exports& lua) {
    // Offsets and sizeDelta describe the same rectangle in two ways, so writing one changes what
    // the other reads. In a parent 800 wide, anchors at 0.25 and 0.75 span 400; an offsetMin of 10
    // and an offsetMax of -10 leave a width of 380, and sizeDelta is then -20. With both anchors
    // at one point the span is 0 and sizeDelta is the size itself.
    lua.Class<RectTransform, Transform>("Engine.RectTransform")
        .DescribeClass("The rectangle of an interface object, placed by anchors in its parent's rectangle.")
        .Property<&RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin>("anchorMin")
        .Describe("The lower left anchor, as parts from 0 to 1 of the parent's rectangle.")
        .Property<&RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax>("anchorMax")
        .Describe("The upper right anchor, as parts from 0 to 1 of the parent's rectangle.")
        .Property<&RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition>("anchoredPosition")
        .Describe("Where the pivot is, from the point between the anchors.")
        .Property<&RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta>("sizeDelta")
        .Describe("How much larger the rectangle is than the space between its anchors.")
        .Property<&RectTransform::GetPivot, &RectTransform::SetPivot>("pivot")
        .Describe("The point that it is placed and turned about, as parts from 0 to 1 of itself.")
        .Property<&RectTransform::GetOffsetMin, &RectTransform::SetOffsetMin>("offsetMin")
        .Describe("The lower left corner, from the lower left anchor.")
        .Property<&RectTransform::GetOffsetMax, &RectTransform::SetOffsetMax>("offsetMax")
        .Describe("The upper right corner, from the upper right anchor.")
        .Property<&RectTransform::GetRect>("rect")
        .Describe("The rectangle in its own space; always up to date.")
        .Method<&RectTransform::Stretch>("Stretch")
        .Describe("Makes the rectangle cover its parent's from now on.")
        .Method<&RectTransform::GetWorldCorners>("GetWorldCorners")
        .Describe("The four corners in the world, from the lower left, clockwise.");

    // Base of the interface components below. The canvas is found by the engine and has no setter;
    // it can be nil, so scripts have to test it before use. SetLayoutDirty only marks the layouts,
    // and the work comes later.
    lua.Class<Widget, Component>("Engine.Widget")
        .DescribeClass("A component of an interface object, which lives on a canvas.")
        .Property<&Widget::GetRectTransform>("rectTransform")
        .Describe("The rectangle of the widget's object.")
        .Property<&Widget::GetCanvas>("canvas")
        .Describe("The canvas that the widget is drawn on, or nil.")
        .Method<&Widget::SetLayoutDirty>("SetLayoutDirty")
        .Describe("Has the layouts that the object belongs to worked out again before the next drawing.");

    // Values for the canvas's renderMode. The camera and planeDistance properties matter only with
    // Camera.
    lua.Class<CanvasRenderMode>("Engine.CanvasRenderMode")
        .DescribeClass("How a canvas is placed.")
        .Constant("Overlay", CanvasRenderMode::Overlay)
        .Describe("Over the screen, drawn after every camera.")
        .Constant("Camera", CanvasRenderMode::Camera)
        .Describe("In front of a camera, at its plane distance.")
        .Constant("World", CanvasRenderMode::World)
        .Describe("In the world, as an object of the scene.");

    // UpdateAll is a static of CanvasSystem, not of Canvas, and handles every canvas, not a single
    // one. A script that changes content and needs the resulting sizes in the same frame calls it
    // between the change and the reading. The scale factor is read-only: at 2, a width of 100
    // units covers 200 pixels.
    lua.Class<Canvas, Widget>("Engine.Canvas")
        .DescribeClass("The root of an interface, or a part of one that is sorted on its own.")
        .Static<&CanvasSystem::Update>("UpdateAll")
        .Describe("Fits the canvases and renews what is out of date in their layouts and meshes now, to read sizes "
                  "before the frame does.")
        .Property<&Canvas::GetRenderMode, &Canvas::SetRenderMode>("renderMode")
        .Describe("How the canvas is placed: a value of Engine.CanvasRenderMode.")
        .Property<&Canvas::GetCamera, &Canvas::SetCamera>("camera")
        .Describe("The camera that the canvas stands in front of, in the camera mode.")
        .Property<&Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance>("planeDistance")
        .Describe("How far in front of the camera it stands.")
        .Property<&Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting>("overrideSorting")
        .Describe("Whether a nested canvas is sorted by its own order rather than its parent's.")
        .Property<&Canvas::GetSortingLayer, &Canvas::SetSortingLayer>("sortingLayer")
        .Describe("The sorting layer, shared with renderers, so that an effect can lie between two canvases.")
        .Property<&Canvas::GetSortingOrder, &Canvas::SetSortingOrder>("sortingOrder")
        .Describe("Its order within the sorting layer: the higher draws later.")
        .Property<&Canvas::GetScaleFactor>("scaleFactor")
        .Describe("Screen pixels for each unit of the interface.");

    // With a reference of 1920 by 1080 on a screen of 2560 by 1080, the width asks for a scale of
    // about 1.33 and the height for 1. A match of 0 takes the first, 1 takes the second, and
    // values between mix them.
    lua.Class<CanvasScaler, Widget>("Engine.CanvasScaler")
        .DescribeClass("Scales its canvas to the screen from a resolution the interface was made for.")
        .Property<&CanvasScaler::GetReferenceResolution, &CanvasScaler::SetReferenceResolution>("referenceResolution")
        .Describe("The resolution that the interface was made for.")
        .Property<&CanvasScaler::GetMatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight>("matchWidthOrHeight")
        .Describe("Whether the width, 0, or the height, 1, sets the scale, or a mix between.");

    // Input and hits are separate switches: with interactable off and blocksRaycasts on, the
    // controls below refuse input but pointers still hit them and do not reach what lies behind.
    lua.Class<CanvasGroup, Component>("Engine.CanvasGroup")
        .DescribeClass("Fades, and stops pointers to, all the interface below its object.")
        .Property<&CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha>("alpha")
        .Describe("How opaque what is below it is, from 0 to 1.")
        .Property<&CanvasGroup::GetInteractable, &CanvasGroup::SetInteractable>("interactable")
        .Describe("Whether the controls below it take input.")
        .Property<&CanvasGroup::GetBlocksRaycasts, &CanvasGroup::SetBlocksRaycasts>("blocksRaycasts")
        .Describe("Whether what is below it can be hit by pointers.");
}

void ExportGraphics(binding::Exports& lua) {
    // A script sets the rectangle, pivot and border through the constructor alone, as the
    // properties have no setters; another cut of the texture means another sprite. The border runs
    // left, bottom, right, top: with 4, 8, 4, 8 on a sprite 64 wide, the middle 56 pixels stretch
    // when it is sliced.
    lua.Class<Sprite, Asset>("Engine.Sprite")
        .DescribeClass("A part of a texture, with a pivot and a border, that images draw.")
        .Constructor<&NewSprite>()
        .Describe("Makes a sprite of a texture's rectangle in pixels, all of it for nil, with a pivot and a border.",
                  "texture, rect, pivot, border")
        .Property<&Sprite::GetTexture>("texture")
        .Describe("The texture that it is part of.")
        .Property<&Sprite::GetRect>("rect")
        .Describe("Its rectangle in the texture, in pixels.")
        .Property<&Sprite::GetPivot>("pivot")
        .Describe("Its pivot, as parts from 0 to 1 of itself.")
        .Property<&Sprite::GetBorder>("border")
        .Describe("The edges that a sliced image keeps unstretched, in pixels: left, bottom, right, top.");

    // Base of what draws. The main texture is read-only at this level because each kind of graphic
    // has its own source for it: Image takes a sprite and RawImage a texture. SetVerticesDirty
    // marks the mesh, and calling it several times before a drawing is no different in result from
    // calling it once.
    lua.Class<Graphic, Widget>("Engine.Graphic")
        .DescribeClass("A widget that draws: an image, a text and the like.")
        .Property<&Graphic::GetColor, &Graphic::SetColor>("color")
        .Describe("The colour that it is tinted with, from 0 to 1.")
        .Property<&Graphic::GetMaterial, &Graphic::SetMaterial>("material")
        .Describe("The material that it is drawn with; the default one unless set.")
        .Property<&Graphic::IsRaycastTarget, &Graphic::SetRaycastTarget>("raycastTarget")
        .Describe("Whether pointers hit it.")
        .Property<&Graphic::GetMainTexture>("mainTexture")
        .Describe("The texture that it draws.")
        .Method<&Graphic::SetVerticesDirty>("SetVerticesDirty")
        .Describe("Has its mesh built again before the next drawing.");

    // Values for the image's imageType. Sliced relies on the sprite's border, and Filled on the
    // fill properties of Image.
    lua.Class<ImageType>("Engine.ImageType")
        .DescribeClass("How an image lays its sprite out.")
        .Constant("Simple", ImageType::Simple)
        .Describe("Stretched over the rectangle.")
        .Constant("Sliced", ImageType::Sliced)
        .Describe("With its border kept and its middle stretched.")
        .Constant("Filled", ImageType::Filled)
        .Describe("Only a part, by the fill amount.");

    // Values for the image's fillMethod, which count only while its type is Filled.
    lua.Class<FillMethod>("Engine.FillMethod")
        .DescribeClass("How a filled image grows.")
        .Constant("Horizontal", FillMethod::Horizontal)
        .Describe("From one side, across.")
        .Constant("Vertical", FillMethod::Vertical)
        .Describe("From the bottom or the top.")
        .Constant("Radial", FillMethod::Radial)
        .Describe("Round from an edge, as a clock's hand sweeps.");

    // The fill properties act together and need the type Filled: a horizontal fill of 0.25 on an
    // image 200 wide shows 50. The number in fillOrigin is read according to the fill method, so a
    // script that changes the method should set the origin again. With an alphaHitThreshold of
    // 0.5, a pointer passes where the sprite's opacity is 0.3 and hits where it is 0.8.
    lua.Class<Image, Graphic>("Engine.Image")
        .DescribeClass("A widget that draws a sprite.")
        .Property<&Image::GetSprite, &Image::SetSprite>("sprite")
        .Describe("The sprite that it draws.")
        .Property<&Image::GetType, &Image::SetType>("imageType")
        .Describe("How it lays the sprite out: a value of Engine.ImageType.")
        .Property<&Image::GetPreserveAspect, &Image::SetPreserveAspect>("preserveAspect")
        .Describe("Whether a simple or filled image keeps the sprite's proportions.")
        .Property<&Image::GetFillMethod, &Image::SetFillMethod>("fillMethod")
        .Describe("How a filled image grows: a value of Engine.FillMethod.")
        .Property<&Image::GetFillOrigin, &Image::SetFillOrigin>("fillOrigin")
        .Describe("Where a filled image starts: the side or corner, by number.")
        .Property<&Image::GetFillClockwise, &Image::SetFillClockwise>("fillClockwise")
        .Describe("Whether a radial fill sweeps clockwise.")
        .Property<&Image::GetFillAmount, &Image::SetFillAmount>("fillAmount")
        .Describe("How much of a filled image shows, from 0 to 1.")
        .Field<&Image::AlphaHitThreshold>("alphaHitThreshold")
        .Describe("Pointers pass through where the sprite is less opaque than this.")
        .Method<&Image::SetNativeSize>("SetNativeSize")
        .Describe("Gives the rectangle the size of the sprite.");

    // Reads its texture through the same getter as mainTexture but adds a setter. The rectangle is
    // in parts of the texture, not pixels: a start of 0.5 and a width of 0.5 pick the right half.
    lua.Class<RawImage, Graphic>("Engine.RawImage")
        .DescribeClass("A widget that draws a whole texture, or a part given as a rectangle of it.")
        .Property<&RawImage::GetMainTexture, &RawImage::SetTexture>("texture")
        .Describe("The texture that it draws.")
        .Property<&RawImage::GetUvRect, &RawImage::SetUvRect>("uvRect")
        .Describe("The part of the texture that it draws, from 0 to 1.");

    // Has nothing to set: the clipping area is the object's own rectangle, so resizing that
    // changes the clip.
    lua.Class<RectMask, Widget>("Engine.RectMask")
        .DescribeClass("Clips what is below its object to its rectangle, at no extra draw.");
    // Takes its shape from a graphic on the same object, unlike RectMask. Turning showsGraphic off
    // hides that graphic but keeps its shape as the mask.
    lua.Class<Mask, Widget>("Engine.Mask")
        .DescribeClass("Hides what is below its object outside its graphic's shape.")
        .Property<&Mask::GetShowsGraphic, &Mask::SetShowsGraphic>("showsGraphic")
        .Describe("Whether its own graphic is drawn too.");
}

} // namespace

void ExportCanvas(binding::Exports& lua) {
    // Comes first because it registers Widget, the base that the graphics name.
    ExportCanvases(lua);
    ExportGraphics(lua);
}

} // namespace vantor
