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

Sprite& NewSprite(Texture& texture, std::optional<Rect> rect, std::optional<Vec2> pivot, std::optional<Vec4> border) {
    return Create<Sprite>(texture, rect.value_or(Rect()), pivot.value_or(Vec2(0.5f)), border.value_or(Vec4()));
}

void ExportCanvases(binding::Exports& lua) {
    lua.Class<RectTransform, Transform>("Engine.RectTransform")
        .Property<&RectTransform::GetAnchorMin, &RectTransform::SetAnchorMin>("anchorMin")
        .Property<&RectTransform::GetAnchorMax, &RectTransform::SetAnchorMax>("anchorMax")
        .Property<&RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition>("anchoredPosition")
        .Property<&RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta>("sizeDelta")
        .Property<&RectTransform::GetPivot, &RectTransform::SetPivot>("pivot")
        .Property<&RectTransform::GetOffsetMin, &RectTransform::SetOffsetMin>("offsetMin")
        .Property<&RectTransform::GetOffsetMax, &RectTransform::SetOffsetMax>("offsetMax")
        .Property<&RectTransform::GetRect>("rect")
        .Method<&RectTransform::Stretch>("Stretch")
        .Method<&RectTransform::GetWorldCorners>("GetWorldCorners");

    lua.Class<Widget, Component>("Engine.Widget")
        .Property<&Widget::GetRectTransform>("rectTransform")
        .Property<&Widget::GetCanvas>("canvas")
        .Method<&Widget::SetLayoutDirty>("SetLayoutDirty");

    lua.Class<CanvasRenderMode>("Engine.CanvasRenderMode")
        .Constant("Overlay", CanvasRenderMode::Overlay)
        .Constant("Camera", CanvasRenderMode::Camera)
        .Constant("World", CanvasRenderMode::World);

    lua.Class<Canvas, Widget>("Engine.Canvas")
        .Static<&CanvasSystem::Update>("UpdateAll")
        .Property<&Canvas::GetRenderMode, &Canvas::SetRenderMode>("renderMode")
        .Property<&Canvas::GetCamera, &Canvas::SetCamera>("camera")
        .Property<&Canvas::GetPlaneDistance, &Canvas::SetPlaneDistance>("planeDistance")
        .Property<&Canvas::GetOverrideSorting, &Canvas::SetOverrideSorting>("overrideSorting")
        .Property<&Canvas::GetSortingLayer, &Canvas::SetSortingLayer>("sortingLayer")
        .Property<&Canvas::GetSortingOrder, &Canvas::SetSortingOrder>("sortingOrder")
        .Property<&Canvas::GetScaleFactor>("scaleFactor");

    lua.Class<CanvasScaler, Widget>("Engine.CanvasScaler")
        .Property<&CanvasScaler::GetReferenceResolution, &CanvasScaler::SetReferenceResolution>("referenceResolution")
        .Property<&CanvasScaler::GetMatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight>("matchWidthOrHeight");

    lua.Class<CanvasGroup, Component>("Engine.CanvasGroup")
        .Property<&CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha>("alpha")
        .Property<&CanvasGroup::GetInteractable, &CanvasGroup::SetInteractable>("interactable")
        .Property<&CanvasGroup::GetBlocksRaycasts, &CanvasGroup::SetBlocksRaycasts>("blocksRaycasts");
}

void ExportGraphics(binding::Exports& lua) {
    lua.Class<Sprite, Asset>("Engine.Sprite")
        .Constructor<&NewSprite>()
        .Property<&Sprite::GetTexture>("texture")
        .Property<&Sprite::GetRect>("rect")
        .Property<&Sprite::GetPivot>("pivot")
        .Property<&Sprite::GetBorder>("border");

    lua.Class<Graphic, Widget>("Engine.Graphic")
        .Property<&Graphic::GetColor, &Graphic::SetColor>("color")
        .Property<&Graphic::GetMaterial, &Graphic::SetMaterial>("material")
        .Property<&Graphic::IsRaycastTarget, &Graphic::SetRaycastTarget>("raycastTarget")
        .Property<&Graphic::GetMainTexture>("mainTexture")
        .Method<&Graphic::SetVerticesDirty>("SetVerticesDirty");

    lua.Class<ImageType>("Engine.ImageType")
        .Constant("Simple", ImageType::Simple)
        .Constant("Sliced", ImageType::Sliced)
        .Constant("Filled", ImageType::Filled);

    lua.Class<FillMethod>("Engine.FillMethod")
        .Constant("Horizontal", FillMethod::Horizontal)
        .Constant("Vertical", FillMethod::Vertical)
        .Constant("Radial", FillMethod::Radial);

    lua.Class<Image, Graphic>("Engine.Image")
        .Property<&Image::GetSprite, &Image::SetSprite>("sprite")
        .Property<&Image::GetType, &Image::SetType>("imageType")
        .Property<&Image::GetPreserveAspect, &Image::SetPreserveAspect>("preserveAspect")
        .Property<&Image::GetFillMethod, &Image::SetFillMethod>("fillMethod")
        .Property<&Image::GetFillOrigin, &Image::SetFillOrigin>("fillOrigin")
        .Property<&Image::GetFillClockwise, &Image::SetFillClockwise>("fillClockwise")
        .Property<&Image::GetFillAmount, &Image::SetFillAmount>("fillAmount")
        .Field<&Image::AlphaHitThreshold>("alphaHitThreshold")
        .Method<&Image::SetNativeSize>("SetNativeSize");

    lua.Class<RawImage, Graphic>("Engine.RawImage")
        .Property<&RawImage::GetMainTexture, &RawImage::SetTexture>("texture")
        .Property<&RawImage::GetUvRect, &RawImage::SetUvRect>("uvRect");

    lua.Class<RectMask, Widget>("Engine.RectMask");
    lua.Class<Mask, Widget>("Engine.Mask").Property<&Mask::GetShowsGraphic, &Mask::SetShowsGraphic>("showsGraphic");
}

} // namespace

void ExportCanvas(binding::Exports& lua) {
    ExportCanvases(lua);
    ExportGraphics(lua);
}

} // namespace vantor
