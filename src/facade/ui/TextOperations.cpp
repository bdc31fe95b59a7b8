#include "facade/ui/TextOperations.h"

#include "binding/Exports.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Shadow.h"
#include "engine/canvas/text/MeshText.h"
#include "engine/render/Material.h"
#include "facade/Forwarding.h"
#include "facade/ui/ByteColor.h"
#include "ui/text/ImageText.h"
#include "ui/text/TextVerticalGradientColor.h"

namespace vantor {

using engine::InputField;
using engine::Text;
using engine::Transform;
using std::int64_t;

namespace TransformExtensions {
namespace {

void SetOrClearText(Transform& self, std::optional<std::string_view> text) {
    SetText(self, text.value_or(""));
}

} // namespace

void SetText(Transform& self, std::string_view text) {
    if (Text* label = LookUp<Text>(self))
        label->SetText(text);
    else if (ImageText* sprites = LookUp<ImageText>(self))
        sprites->SetText(text);
    else if (InputField* field = LookUp<InputField>(self))
        field->SetText(text);
}

std::string GetText(Transform& self) {
    if (const InputField* field = LookUp<InputField>(self))
        return field->GetText();
    if (const Text* label = LookUp<Text>(self))
        return label->GetText();
    return Forward<Transform, &ImageText::GetText>(self);
}

void SetTextOutline(Transform& self, int64_t r, int64_t g, int64_t b, int64_t a) {
    if (LookUp<Text>(self))
        LookUp<engine::Outline, Lookup::GetOrAdd>(self)->SetEffectColor(MakeByteColor(r, g, b, a));
}

void SetTextOutline(Transform& self, int64_t r, int64_t g, int64_t b) {
    SetTextOutline(self, r, g, b, 255);
}

void RemoveTextMutilColor(Transform& self) {
    With<TextVerticalGradientColor>(self, [](TextVerticalGradientColor& gradient) { Destroy(gradient); });
}

void SetMeshTextColorGradientPreset(Transform& self, int colorMode, const Color& topLeft, const Color& topRight,
                                    const Color& bottomLeft, const Color& bottomRight) {
    Forward<Transform, &engine::MeshText::SetColorGradientPreset>(
        self, {static_cast<engine::GradientMode>(colorMode), topLeft, topRight, bottomLeft, bottomRight});
}

} // namespace TransformExtensions

void ExportTextOperations(binding::Exports& lua) {
    using namespace TransformExtensions;
    using binding::Overload;
    using Gradient = TextVerticalGradientColor;

    lua.Extend<Transform>()
        .Method<&SetOrClearText>("SetText")
        .Method<&GetText>("GetText")
        .Method<Forward<Transform, &Text::SetFontSize>>("SetFontSize")
        .Method<Forward<Transform, &Text::SetAlignment>>("SetTextAlignment")
        .Method<Forward<Transform, &Text::GetPreferredHeight>>("GetTextPreferredHeight")
        .Method<Forward<Transform, &Text::GetPreferredWidth>>("GetTextPreferredWdith")
        .Method<Forward<Transform, &Text::SetMaterial, Lookup::Own, Text>>("SetTextMaterial")
        .Method<Overload<void(Transform&, int64_t, int64_t, int64_t)>(&SetTextOutline),
                Overload<void(Transform&, int64_t, int64_t, int64_t, int64_t)>(&SetTextOutline)>("SetTextOutline")
        .Method<Forward<Transform, &Gradient::SetMutilColor, Lookup::GetOrAdd>>("SetTextMutilColor")
        .Method<&RemoveTextMutilColor>("RemoveTextMutilColor")
        .Method<Forward<Transform, &Gradient::SetMultiplyTextColor>>("SetTextMutilEnabled")
        .Method<Forward<Transform, &ImageText::SetPrefix>>("SetImageTextPrefix")
        .Method<Forward<Transform, &ImageText::SetSpacing>>("SetImageTextSpacing")
        .Method<Forward<Transform, &InputField::Activate>>("ActivateInputField")
        .Method<&SetMeshTextColorGradientPreset>("SetMeshTextColorGradientPreset");
}

} // namespace vantor
