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
    if (!LookUp<T, Lookup::WholeSubtree>(root))
        return true;
    Material* material = AssetManager::Instance().GetAssetObjWithType<Material>("default.ab", name);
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
    if (!sprite)
        return;
    image->SetSprite(sprite);
    if (nativeSize)
        image->SetNativeSize();
    if (!resetPivot)
        return;
    engine::RectTransform& rect = image->GetRectTransform();
    Vec2 pivot = rect.GetPivot();
    for (const engine::Axis axis : {engine::kAxisX, engine::kAxisY})
        if (rect.GetSizeDelta()[axis] != 0)
            pivot[axis] = sprite->GetPivot()[axis] / rect.GetSizeDelta()[axis];
    rect.SetPivot(pivot);
}

void SetSprite(Transform& self, string_view bundle, string_view sprite, bool nativeSize) {
    SetSprite(self, bundle, sprite, nativeSize, false);
}

void SetSprite(Transform& self, string_view bundle, string_view sprite) {
    SetSprite(self, bundle, sprite, false, false);
}

void SetShader(Transform& self, string_view shaderName) {
    engine::Shader* shader = engine::Shader::Find(shaderName);
    WithEach<Image>(self, Search::All, [&](Image& image) {
        Material& copy = engine::Instantiate(image.GetMaterial());
        copy.SetShader(shader);
        image.SetMaterial(&copy);
    });
}

void SetGray(Transform& self, bool gray) {
    if (ShareMaterial<Image>(self, gray ? "mat_ui_gray" : "mat_ui_default"))
        ShareMaterial<engine::Text>(self, gray ? "mat_ui_gray" : "mat_default_font");
}

void SetColor(Transform& self, int64_t r, int64_t g, int64_t b, int64_t a) {
    Forward<Transform, &Graphic::SetColor>(self, MakeByteColor(r, g, b, a));
}

void SetColor(Transform& self, int64_t r, int64_t g, int64_t b) {
    SetColor(self, r, g, b, GetByteColor(self).a);
}

void SetAlpha(Transform& self, int64_t a) {
    const Color32 color = GetByteColor(self);
    SetColor(self, color.r, color.g, color.b, a);
}

} // namespace TransformExtensions

void ExportImageOperations(binding::Exports& lua) {
    using namespace TransformExtensions;
    using binding::Overload;
    using engine::Slider;

    lua.Extend<Transform>()
        .Method<Overload<void(Transform&, string_view, string_view)>(&SetSprite),
                Overload<void(Transform&, string_view, string_view, bool)>(&SetSprite),
                Overload<void(Transform&, string_view, string_view, bool, bool)>(&SetSprite)>("SetSprite")
        .Method<Forward<Transform, &Image::GetSprite>>("GetSprite")
        .Method<Forward<Transform, &Image::SetFillAmount>>("SetPercent")
        .Method<Forward<Transform, &Image::GetFillAmount>>("GetPercent")
        .Method<Assign<Transform, &Image::AlphaHitThreshold>>("SetAlphaHit")
        .Method<Forward<Transform, &Image::SetMaterial, Lookup::Own, Image>>("SetImageMaterial")
        .Method<&SetShader>("SetShader")
        .Method<Overload<void(Transform&, int64_t, int64_t, int64_t)>(&SetColor),
                Overload<void(Transform&, int64_t, int64_t, int64_t, int64_t)>(&SetColor)>("SetColor")
        .Method<&SetAlpha>("SetAlpha")
        .Method<&SetGray>("SetGray")
        .Method<Forward<Transform, &MeshSpriteFixer::SetSprite>>("SetMeshAtlasSprite")
        .Method<Forward<Transform, &MeshSpriteFixer::SetMaterial>>("SetMeshAtlasMaterial")
        .Method<Forward<Transform, &Slider::SetValue>>("SetSliderValue")
        .Method<Forward<Transform, &Slider::SetMinValue>>("SetSliderMinValue")
        .Method<Forward<Transform, &Slider::SetMaxValue>>("SetSliderMaxValue");
}

} // namespace vantor
