/*
 * Registers the interface's text classes with Lua: font styles and fonts, the text widgets that
 * use them, the shadow effects, and the controls for typing and choosing. ExportText does this in
 * one pass, with Text before MeshText and Shadow before Outline, so that a base precedes what
 * derives from it. The classes refer to each other through properties: a Text takes a Font and a
 * style, and the controls point at the widgets that show their state.
 */
#include "binding/Exports.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Shadow.h"
#include "engine/canvas/text/MeshText.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportText(binding::Exports& lua) {
    using namespace engine;
    // This class holds constants and no members; its values are meant for the fontStyle property
    // of Engine.Text.
    lua.Class<FontStyle>("Engine.FontStyle")
        .DescribeClass("The style that a text is drawn in.")
        .Constant("Normal", FontStyle::Normal)
        .Describe("Upright and regular.")
        .Constant("Bold", FontStyle::Bold)
        .Describe("Bold.")
        .Constant("Italic", FontStyle::Italic)
        .Describe("Slanted.")
        .Constant("BoldAndItalic", FontStyle::BoldAndItalic)
        .Describe("Bold and slanted.");

    // The system font can be nil, so a script checks it before giving it to a text.
    lua.Class<Font, Asset>("Engine.Font")
        .DescribeClass("A typeface that texts draw with, loaded from a bundle or the device's own.")
        .StaticProperty<&Font::GetSystem>("system")
        .Describe("The device's own font, readable before any content is loaded, or nil if there is none.");

    // Alignment counts row by row, three to a row: row times 3 plus column, so the middle centre
    // is 1 * 3 + 1 = 4. The preferred sizes have getters alone. As preferredHeight is worked out
    // at the rectangle's present width, a script that fits the rectangle to its text sets the
    // width first and reads the height afterwards.
    lua.Class<Text, Graphic>("Engine.Text")
        .DescribeClass("A widget that draws a string in a font.")
        .Property<&Text::GetText, &Text::SetText>("text")
        .Describe("The string that it shows.")
        .Property<&Text::GetFont, &Text::SetFont>("font")
        .Describe("The font that it draws with.")
        .Property<&Text::GetFontSize, &Text::SetFontSize>("fontSize")
        .Describe("The size of the letters, in units of the interface.")
        .Property<&Text::GetFontStyle, &Text::SetFontStyle>("fontStyle")
        .Describe("The style: a value of Engine.FontStyle.")
        .Property<&Text::GetAlignment, &Text::SetAlignment>("alignment")
        .Describe("Where the lines sit in the rectangle: 0 upper left, 1 upper centre, and so on to 8 lower right.")
        .Property<&Text::GetLineSpacing, &Text::SetLineSpacing>("lineSpacing")
        .Describe("The distance between lines, as a multiple of the font's.")
        .Property<&Text::GetRichText, &Text::SetRichText>("richText")
        .Describe("Whether tags such as <color> in the string are read as markup.")
        .Property<&Text::GetWrap, &Text::SetWrap>("wrap")
        .Describe("Whether lines break at the rectangle's width.")
        .Property<&Text::GetTruncate, &Text::SetTruncate>("truncate")
        .Describe("Whether lines below the rectangle's height are left out; the first never is.")
        .Property<&Text::GetPreferredWidth>("preferredWidth")
        .Describe("The width that the string takes on one line.")
        .Property<&Text::GetPreferredHeight>("preferredHeight")
        .Describe("The height that the string takes at the rectangle's width.");

    lua.Class<MeshText, Text>("Engine.MeshText")
        .DescribeClass("A text whose glyphs are each coloured by a gradient between their corners.");

    // Shadow is a Component that sits beside the graphic on the same object, not a graphic itself.
    // The second number of effectDistance counts upwards, so a shadow below the graphic needs a
    // negative one.
    lua.Class<Shadow, Component>("Engine.Shadow")
        .DescribeClass("Draws its object's graphic again, offset and in a colour, behind it.")
        .Property<&Shadow::GetEffectColor, &Shadow::SetEffectColor>("effectColor")
        .Describe("The colour of the shadow.")
        .Property<&Shadow::GetEffectDistance, &Shadow::SetEffectDistance>("effectDistance")
        .Describe("How far the shadow is offset, across and up.");
    // Colour and distance are set through the properties of Shadow, as Outline adds none.
    lua.Class<Outline, Shadow>("Engine.Outline")
        .DescribeClass("A shadow towards all four corners, which outlines the graphic.");

    // Here, text is the value and label the widget that displays it, so scripts read the input
    // from text. Code that compares a length with characterLimit has to treat 0 apart, because it
    // means unlimited, not full.
    lua.Class<InputField, Selectable>("Engine.InputField")
        .DescribeClass("A text that the player types into.")
        .Property<&InputField::GetText, &InputField::SetText>("text")
        .Describe("What was typed.")
        .Property<&InputField::GetCharacterLimit, &InputField::SetCharacterLimit>("characterLimit")
        .Describe("The most characters it takes; 0 is no limit.")
        .Property<&InputField::GetLabel, &InputField::SetLabel>("label")
        .Describe("The text that shows what was typed.")
        .Property<&InputField::GetPlaceholder, &InputField::SetPlaceholder>("placeholder")
        .Describe("The graphic that shows while nothing is typed.")
        .Property<&InputField::IsEditing>("isEditing")
        .Describe("Whether the player is typing into it now.");

    // The value counts from 0 while Lua's own lists count from 1, so a value of 2 means the third
    // option.
    lua.Class<Dropdown, Selectable>("Engine.Dropdown")
        .DescribeClass("A button that opens a list of options to choose one.")
        .Property<&Dropdown::GetOptions, &Dropdown::SetOptions>("options")
        .Describe("The options, as texts.")
        .Property<&Dropdown::GetValue, &Dropdown::SetValue>("value")
        .Describe("The index of the chosen option, from 0.")
        .Property<&Dropdown::GetCaption, &Dropdown::SetCaption>("caption")
        .Describe("The text that shows the chosen option.");
}

} // namespace vantor
