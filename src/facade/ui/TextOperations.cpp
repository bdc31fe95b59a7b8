/*
 * Registers on Transform the script methods for the strings, fonts, outlines and colour gradients
 * of text components. SetText and GetText serve three kinds of component, plain text, sprite text
 * and input fields, and each takes the first kind it finds, in its own order. The outline and the
 * three-colour gradient are separate components, added when first coloured and reused after that.
 */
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

// Lets scripts pass nil, which a plain string_view cannot express: nil arrives as an empty
// optional and becomes an empty string. SetText is known here through the header, as its
// definition comes later.
void SetOrClearText(Transform& self, std::optional<std::string_view> text) {
    SetText(self, text.value_or(""));
}

} // namespace

// Writes to one component only, the first found. An object with none of the three is left alone
// without an error.
void SetText(Transform& self, std::string_view text) {
    if (Text* label = LookUp<Text>(self))
        label->SetText(text);
    else if (ImageText* sprites = LookUp<ImageText>(self))
        sprites->SetText(text);
    else if (InputField* field = LookUp<InputField>(self))
        field->SetText(text);
}

// Asks for the input field first, whereas SetText asks for it last. Where the lookup finds both a
// field and a text, SetText changes the text while GetText goes on reading the field.
std::string GetText(Transform& self) {
    if (const InputField* field = LookUp<InputField>(self))
        return field->GetText();
    if (const Text* label = LookUp<Text>(self))
        return label->GetText();
    return Forward<Transform, &ImageText::GetText>(self);
}

// The text is tested first because the GetOrAdd lookup would otherwise put an outline on objects
// that show no text. An outline that is already there is only recoloured, so repeated calls do not
// stack outlines; the same lookup is why its result is used without a null test.
void SetTextOutline(Transform& self, int64_t r, int64_t g, int64_t b, int64_t a) {
    if (LookUp<Text>(self))
        LookUp<engine::Outline, Lookup::GetOrAdd>(self)->SetEffectColor(MakeByteColor(r, g, b, a));
}

// Alpha 255 makes the outline opaque: 255, 0, 0 gives a full red.
void SetTextOutline(Transform& self, int64_t r, int64_t g, int64_t b) {
    SetTextOutline(self, r, g, b, 255);
}

// Destroys the component rather than switching it off, so its colours are lost; SetTextMutilColor
// adds a new one. Without a gradient nothing happens.
void RemoveTextMutilColor(Transform& self) {
    With<TextVerticalGradientColor>(self, [](TextVerticalGradientColor& gradient) { Destroy(gradient); });
}

// Scripts pass the mode as a number, and the cast does not check it, so the caller must give a
// value of GradientMode. The corners are matched by position in the braces, so their order must
// stay that of the preset.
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

    // SetTextOutline has two C++ overloads, so Overload spells out each signature; the bare name
    // could not be used as a template argument. SetTextMutilColor adds the gradient if needed, but
    // SetTextMutilEnabled uses the default lookup, so the colours have to be set first.
    // SetTextMaterial uses Lookup::Own and is confined to the object's own text.
    lua.Extend<Transform>()
        .Method<&SetOrClearText>("SetText")
        .Describe("Shows a string on the object's text, else its sprite text, else its input field; nil clears it.",
                  "text")
        .Method<&GetText>("GetText")
        .Describe("The string of the object's input field, else its text, else its sprite text.")
        .Method<Forward<Transform, &Text::SetFontSize>>("SetFontSize")
        .Describe("Sets the size of the object's text.", "size")
        .Method<Forward<Transform, &Text::SetAlignment>>("SetTextAlignment")
        .Describe("Sets where the lines of the object's text sit: 0 upper left to 8 lower right.", "alignment")
        .Method<Forward<Transform, &Text::GetPreferredHeight>>("GetTextPreferredHeight")
        .Describe("The height that the object's text takes at its width.")
        .Method<Forward<Transform, &Text::GetPreferredWidth>>("GetTextPreferredWdith")
        .Describe("The width that the object's text takes on one line.")
        .Method<Forward<Transform, &Text::SetMaterial, Lookup::Own, Text>>("SetTextMaterial")
        .Describe("Sets the material of the object's own text.", "material")
        .Method<Overload<void(Transform&, int64_t, int64_t, int64_t)>(&SetTextOutline),
                Overload<void(Transform&, int64_t, int64_t, int64_t, int64_t)>(&SetTextOutline)>("SetTextOutline")
        .Describe("Colours the outline of the object's text, adding one beside a text, with channels of 0 to 255.",
                  "r, g, b | r, g, b, a")
        .Method<Forward<Transform, &Gradient::SetMutilColor, Lookup::GetOrAdd>>("SetTextMutilColor")
        .Describe("Colours the object's text from top to bottom through three colours.", "top, center, bottom")
        .Method<&RemoveTextMutilColor>("RemoveTextMutilColor")
        .Describe("Removes that gradient.")
        .Method<Forward<Transform, &Gradient::SetMultiplyTextColor>>("SetTextMutilEnabled")
        .Describe("Whether the gradient multiplies the text's colours rather than replacing them.", "multiply")
        .Method<Forward<Transform, &ImageText::SetPrefix>>("SetImageTextPrefix")
        .Describe("Sets the prefix of the sprite names of the object's sprite text.", "prefix")
        .Method<Forward<Transform, &ImageText::SetSpacing>>("SetImageTextSpacing")
        .Describe("Sets the gap between the sprites of the object's sprite text.", "spacing")
        .Method<Forward<Transform, &InputField::Activate>>("ActivateInputField")
        .Describe("Puts the object's input field into editing.")
        .Method<&SetMeshTextColorGradientPreset>("SetMeshTextColorGradientPreset")
        .Describe("Colours the object's mesh text by a gradient of a mode between its four corners.",
                  "colorMode, topLeft, topRight, bottomLeft, bottomRight");
}

} // namespace vantor
