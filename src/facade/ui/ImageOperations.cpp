/*
 * Changes the sprite, material, shader and colour of an object's graphics for scripts. SetShader
 * and SetGray work on the whole subtree, the sprite and colour operations on a single component.
 * The colour operations all end in the four-channel SetColor: the ones given fewer channels first
 * read the present colour as bytes to fill the gaps. Plain setters and getters have no function
 * here, as the export binds them straight to the component's method through Forward.
 */
#include "facade/ui/ImageOperations.h"

#include "binding/Exports.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Material.h"
#include "engine/world/Instantiate.h"
#include "facade/Forwarding.h"
#include "facade/ui/ByteColor.h"
#include "resources/assets/AssetManager.h"
#include "ui/layout/MeshSpriteFixer.h"

namespace vantor {

using engine::Graphic;
using engine::Image;
using engine::Material;
using engine::Search;
using engine::Transform;
using std::int64_t;
using std::string_view;

namespace {

/// Gives every T of the whole subtree a material of the default bundle. False if there is a T but no such material.
template <class T>
bool ShareMaterial(Transform& root, string_view name) {
    // Without a T there is nothing to change, so this counts as success and no material is looked
    // up. SetGray relies on it for a subtree that has texts but no images.
    if (!LookUp<T, Lookup::WholeSubtree>(root))
        return true;
    Material* material = AssetManager::Instance().GetAssetObjWithType<Material>("default.ab", name);
    // Each T gets the same material object, not a copy, so a later change to that material shows
    // on all of them.
    if (material)
        WithEach<T>(root, Search::All, [&](T& graphic) { graphic.SetMaterial(material); });
    return material != nullptr;
}

Color32 GetByteColor(Transform& self) {
    return ToColor32(Forward<Transform, &Graphic::GetColor>(self));
}

} // namespace

namespace TransformExtensions {

void SetSprite(Transform& self, string_view bundle, string_view spriteName, bool nativeSize, bool resetPivot) {
    Image* image = LookUp<Image>(self);
    engine::Sprite* sprite = image ? AssetManager::Instance().GetSprite(bundle, spriteName) : nullptr;
    // A null sprite stands for both a missing image and a missing sprite, so from here on both
    // pointers are valid.
    if (!sprite)
        return;
    image->SetSprite(sprite);
    // The native size has to come before the pivot, which is computed from the rectangle's size.
    if (nativeSize)
        image->SetNativeSize();
    if (!resetPivot)
        return;
    engine::RectTransform& rect = image->GetRectTransform();
    Vec2 pivot = rect.GetPivot();
    // The sprite's pivot is divided by the rectangle's size to give a fraction: 32 on a rectangle
    // 128 wide gives 0.25. An axis of size 0 keeps its old pivot, since it cannot be a divisor.
    for (const engine::Axis axis : {engine::kAxisX, engine::kAxisY})
        if (rect.GetSizeDelta()[axis] != 0)
            pivot[axis] = sprite->GetPivot()[axis] / rect.GetSizeDelta()[axis];
    rect.SetPivot(pivot);
}

void SetSprite(Transform& self, string_view bundle, string_view sprite, bool nativeSize) {
    // The shorter forms are separate functions because the export takes function pointers, and
    // those carry no default arguments.
    SetSprite(self, bundle, sprite, nativeSize, false);
}

void SetSprite(Transform& self, string_view bundle, string_view sprite) {
    SetSprite(self, bundle, sprite, false, false);
}

void SetShader(Transform& self, string_view shaderName) {
    engine::Shader* shader = engine::Shader::Find(shaderName);
    WithEach<Image>(self, Search::All, [&](Image& image) {
        // Working on a copy keeps the new shader off a material that other images share. Each call
        // copies again, so two calls make two copies for an image.
        Material& copy = engine::Instantiate(image.GetMaterial());
        copy.SetShader(shader);
        image.SetMaterial(&copy);
    });
}

void SetGray(Transform& self, bool gray) {
    // Texts follow only if the images succeeded, so a missing image material leaves the texts
    // alone too. With `gray` false the graphics get the default materials, whatever they held
    // before.
    if (ShareMaterial<Image>(self, gray ? "mat_ui_gray" : "mat_ui_default"))
        ShareMaterial<engine::Text>(self, gray ? "mat_ui_gray" : "mat_default_font");
}

void SetColor(Transform& self, int64_t r, int64_t g, int64_t b, int64_t a) {
    Forward<Transform, &Graphic::SetColor>(self, MakeByteColor(r, g, b, a));
}

void SetColor(Transform& self, int64_t r, int64_t g, int64_t b) {
    // The present alpha passes through a byte, so it is written back as a multiple of 1/255.
    SetColor(self, r, g, b, GetByteColor(self).a);
}

void SetAlpha(Transform& self, int64_t a) {
    // Keeps the three colour channels, read as bytes, and replaces the alpha. An alpha of 300 ends
    // as 44, its low eight bits.
    const Color32 color = GetByteColor(self);
    SetColor(self, color.r, color.g, color.b, a);
}

} // namespace TransformExtensions

void ExportImageOperations(binding::Exports& lua) {
    using namespace TransformExtensions;
    using binding::Overload;
    using engine::Slider;

    // Overload picks one of several functions of a name by its exact signature, so a changed
    // parameter list has to be changed here as well. The forms in the description stand in the
    // same order as the functions.
    lua.Extend<Transform>()
        .Method<Overload<void(Transform&, string_view, string_view)>(&SetSprite),
                Overload<void(Transform&, string_view, string_view, bool)>(&SetSprite),
                Overload<void(Transform&, string_view, string_view, bool, bool)>(&SetSprite)>("SetSprite")
        .Describe("Shows a loaded sprite of a bundle on the object's image, at its own size if asked, with its pivot "
                  "if asked; nothing if it is not loaded.",
                  "bundle, sprite | bundle, sprite, nativeSize | bundle, sprite, nativeSize, resetPivot")
        .Method<Forward<Transform, &Image::GetSprite>>("GetSprite")
        .Describe("The sprite of the object's image, or nil.")
        .Method<Forward<Transform, &Image::SetFillAmount>>("SetPercent")
        .Describe("Sets how much of the object's filled image shows, from 0 to 1.", "amount")
        .Method<Forward<Transform, &Image::GetFillAmount>>("GetPercent")
        .Describe("How much of the object's filled image shows, from 0 to 1.")
        .Method<Assign<Transform, &Image::AlphaHitThreshold>>("SetAlphaHit")
        .Describe("Lets pointers through where the object's image is less opaque than this.", "threshold")
        .Method<Forward<Transform, &Image::SetMaterial, Lookup::Own, Image>>("SetImageMaterial")
        .Describe("Sets the material of the object's own image.", "material")
        .Method<&SetShader>("SetShader")
        .Describe("Gives each image of the whole subtree a new copy of its material with a shader of that name: once, "
                  "not each frame.",
                  "shaderName")
        .Method<Overload<void(Transform&, int64_t, int64_t, int64_t)>(&SetColor),
                Overload<void(Transform&, int64_t, int64_t, int64_t, int64_t)>(&SetColor)>("SetColor")
        .Describe("Sets the colour of the object's graphic, with channels of 0 to 255; the alpha stays unless given.",
                  "r, g, b | r, g, b, a")
        .Method<&SetAlpha>("SetAlpha")
        .Describe("Sets the alpha of the object's graphic, from 0 to 255.", "a")
        .Method<&SetGray>("SetGray")
        .Describe(
            "Gives the images and texts of the whole subtree the grey material of \"default.ab\", or their own again.",
            "gray")
        .Method<Forward<Transform, &MeshSpriteFixer::SetSprite>>("SetMeshAtlasSprite")
        .Describe("Shows a loaded sprite of a bundle on the object's mesh, 100 pixels a unit at scale 1, its foot at "
                  "anchorY 0.",
                  "bundle, sprite, scale, anchorY")
        .Method<Forward<Transform, &MeshSpriteFixer::SetMaterial>>("SetMeshAtlasMaterial")
        .Describe("Sets the material of the object's mesh sprite.", "material")
        .Method<Forward<Transform, &Slider::SetValue>>("SetSliderValue")
        .Describe("Sets the value of the object's slider.", "value")
        .Method<Forward<Transform, &Slider::SetMinValue>>("SetSliderMinValue")
        .Describe("Sets the least value of the object's slider.", "value")
        .Method<Forward<Transform, &Slider::SetMaxValue>>("SetSliderMaxValue")
        .Describe("Sets the most value of the object's slider.", "value");
}

} // namespace vantor
