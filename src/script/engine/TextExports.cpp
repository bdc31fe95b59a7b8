#include "binding/Exports.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Shadow.h"
#include "engine/canvas/text/MeshText.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportText(binding::Exports& lua) {
    using namespace engine;
    lua.Class<FontStyle>("Engine.FontStyle")
        .Constant("Normal", FontStyle::Normal)
        .Constant("Bold", FontStyle::Bold)
        .Constant("Italic", FontStyle::Italic)
        .Constant("BoldAndItalic", FontStyle::BoldAndItalic);

    lua.Class<Font, Asset>("Engine.Font").StaticProperty<&Font::GetSystem>("system");

    lua.Class<Text, Graphic>("Engine.Text")
        .Property<&Text::GetText, &Text::SetText>("text")
        .Property<&Text::GetFont, &Text::SetFont>("font")
        .Property<&Text::GetFontSize, &Text::SetFontSize>("fontSize")
        .Property<&Text::GetFontStyle, &Text::SetFontStyle>("fontStyle")
        .Property<&Text::GetAlignment, &Text::SetAlignment>("alignment")
        .Property<&Text::GetLineSpacing, &Text::SetLineSpacing>("lineSpacing")
        .Property<&Text::GetRichText, &Text::SetRichText>("richText")
        .Property<&Text::GetWrap, &Text::SetWrap>("wrap")
        .Property<&Text::GetTruncate, &Text::SetTruncate>("truncate")
        .Property<&Text::GetPreferredWidth>("preferredWidth")
        .Property<&Text::GetPreferredHeight>("preferredHeight");

    lua.Class<MeshText, Text>("Engine.MeshText");

    lua.Class<Shadow, Component>("Engine.Shadow")
        .Property<&Shadow::GetEffectColor, &Shadow::SetEffectColor>("effectColor")
        .Property<&Shadow::GetEffectDistance, &Shadow::SetEffectDistance>("effectDistance");
    lua.Class<Outline, Shadow>("Engine.Outline");

    lua.Class<InputField, Selectable>("Engine.InputField")
        .Property<&InputField::GetText, &InputField::SetText>("text")
        .Property<&InputField::GetCharacterLimit, &InputField::SetCharacterLimit>("characterLimit")
        .Property<&InputField::GetLabel, &InputField::SetLabel>("label")
        .Property<&InputField::GetPlaceholder, &InputField::SetPlaceholder>("placeholder")
        .Property<&InputField::IsEditing>("isEditing");

    lua.Class<Dropdown, Selectable>("Engine.Dropdown")
        .Property<&Dropdown::GetOptions, &Dropdown::SetOptions>("options")
        .Property<&Dropdown::GetValue, &Dropdown::SetValue>("value")
        .Property<&Dropdown::GetCaption, &Dropdown::SetCaption>("caption");
}

} // namespace vantor
