/*
 * Registers the text widgets twice over: as classes that Lua scripts can use, and as types that
 * stored scenes can contain. The export ties each script name to a member of a widget and adds a
 * description to it, with small adapters where the C++ signature does not suit a script. The
 * second list is longer than the first, because several widgets are stored but have no script
 * class here.
 */
#include "ui/text/TextWidgetExports.h"

#include "engine/render/BuiltIn.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/world/StoredTypes.h"
#include "resources/descriptors/UIAtlasDesc.h"
#include "script/engine/EventExports.h"
#include "ui/text/EmojiTextModifyer.h"
#include "ui/text/FontCache.h"
#include "ui/text/HeadInfoImg.h"
#include "ui/text/ImageEtc.h"
#include "ui/text/ImageText.h"
#include "ui/text/LinkImageText.h"
#include "ui/text/TextSpacing.h"
#include "ui/text/TextVerticalGradientColor.h"
#include "ui/text/VirticalText.h"

namespace vantor {
namespace {

// Scripts may assign nil, which arrives as an empty optional and becomes an empty string, so the
// widget's own setter needs no notion of a missing text.
void SetOrClearText(EmojiText& widget, std::optional<std::string_view> text) {
    widget.SetText(text.value_or(""));
}

/// What it is drawn with, also while it has no atlas.
engine::Texture* GetDrawnTexture(const ImageText& widget) {
    // Without an atlas the material's main texture is taken instead of the widget's. If the chosen
    // one is null, the built-in white texture stands in, so a script that reads the property gets
    // a texture in either case.
    engine::Texture* texture = widget.GetAtlasDesc() ? widget.GetMainTexture() : widget.GetMaterial().GetMainTexture();
    return texture ? texture : &engine::BuiltIn::GetWhiteTexture();
}

} // namespace

// Scripts find classes and members by the strings given here, so these are a contract: renaming a
// C++ member changes nothing for them, while changing a string breaks each script that uses it.
void ExportTextWidgets(binding::Exports& lua) {
    // The second template argument names the base class, here Text. The spelling of names such as
    // "framePreSec" and "atalsDesc" is what scripts have to write. The text property reads through
    // the widget itself but writes through SetOrClearText, which is what lets it accept nil.
    lua.Class<EmojiText, engine::Text>("VantorClient.EmojiText")
        .DescribeClass("Chat text: \"[e12]\" shows an animated emoji, and an underlined tag a coloured stretch that "
                       "can be clicked.")
        .Method<&EmojiText::Init>("Init")
        .Describe("Takes an atlas and a material in place of those of its bundles.", "atlas, material")
        .Method<&EmojiText::SetEmojiScale>("SetEmojiScale")
        .Describe("Sets the size of the emoji against the letters.", "scale")
        .Method<&EmojiText::SetGray>("SetGray")
        .Describe("Draws it grey, or in its colours.", "gray")
        .Method<&EmojiText::SetEmojiRes>("SetEmojiRes")
        .Describe("Goes over to other bundles, named without their ending; nothing if both are the present ones.",
                  "descPath, spritePath, emojiStartId")
        .Field<&EmojiText::framePreSec>("framePreSec")
        .Describe("Frames of all emoji each second; 0 or less stops them.")
        .Constant("mFormat", EmojiAtlas::kFormat)
        .Describe("The pattern of an emoji's sprite names.")
        .Property<&EmojiText::GetText, &SetOrClearText>("text")
        .Describe("The text it shows; nil clears it.")
        .Property<&EmojiText::GetAtalsDesc, &EmojiText::SetAtalsDesc>("atalsDesc")
        .Describe("The atlas of its emoji.");

    // Exported as a class of its own, so that scripts can handle the event object that a widget
    // holds, and not just the widget.
    ExportEvent<HrefClickEvent>(lua, "VantorClient.HrefClickEvent")
        .DescribeClass("Fires with the number of the link, from 1, when a link of a text is clicked.");

    // The two fields described as kept for the scripts are plain storage as far as this binding
    // goes. funLoadSprite is write-only: a script can set it but not read it back through here.
    lua.Class<LinkImageText, engine::Text>("VantorClient.LinkImageText")
        .DescribeClass("A text with links that can be clicked, and gaps whose places it lists for pictures.")
        .Method<&LinkImageText::SetVerticesDirty>("SetVerticesDirty")
        .Describe("Has its mesh built again before the next drawing.")
        .Method<&LinkImageText::OnPointerClick>("OnPointerClick")
        .Describe("Handles a click as if the system had sent it.", "event")
        .Field<&LinkImageText::m_positionList>("m_positionList")
        .Describe("The bottom left corner of each gap, as of the last mesh build.")
        .WriteOnlyField<&LinkImageText::funLoadSprite>("funLoadSprite")
        .Describe("A function kept for the scripts.")
        .Field<&LinkImageText::textHeight>("textHeight")
        .Describe("A height kept for the scripts.")
        .Field<&LinkImageText::onLinkClick>("onLinkClick")
        .Describe("The event that fires with the number of the clicked link; may be nil.");

    // The preferred sizes and mainTexture are given a getter alone, so scripts can read but not
    // assign them. The texture goes through GetDrawnTexture, a free function bound like a member,
    // to have its fallbacks.
    lua.Class<ImageText, engine::Image>("VantorClient.ImageText")
        .DescribeClass("Spells a text with an atlas's sprites, each named by a prefix and one character.")
        .Property<&ImageText::GetTextureName, &ImageText::SetTextureName>("textureName")
        .Describe("The atlas's texture that holds the sprites; empty for its main texture.")
        .Property<&ImageText::GetPrefix, &ImageText::SetPrefix>("prefix")
        .Describe("The start of the sprites' names.")
        .Property<&ImageText::GetText, &ImageText::SetText>("text")
        .Describe("The text that it spells; characters without a sprite are skipped.")
        .Property<&ImageText::GetSpacing, &ImageText::SetSpacing>("spacing")
        .Describe("The gap between sprites.")
        .Property<&ImageText::GetAtlasDesc, &ImageText::SetAtlasDesc>("atlasDesc")
        .Describe("The atlas whose sprites it uses.")
        .Property<&ImageText::GetAtlasBundlePath, &ImageText::SetAtlasBundlePath>("atlasBundlePath")
        .Describe("The bundle of the atlas, which must be loaded.")
        .Property<&ImageText::GetPreferredWidth>("preferredWidth")
        .Describe("The width that the text takes, never more than the rectangle's present width.")
        .Property<&ImageText::GetPreferredHeight>("preferredHeight")
        .Describe("The height that the text takes.")
        .Property<&GetDrawnTexture>("mainTexture")
        .Describe("The texture that it draws.");

    // The method and the property both end in SetAlphaTex, so calling one and assigning the other
    // have the same effect.
    lua.Class<ImageEtc, engine::Image>("VantorClient.ImageEtc")
        .DescribeClass("An image whose opacity is in a second texture, as with atlases compressed without alpha.")
        .Method<&ImageEtc::SetAlphaTex>("SetAlphaTex")
        .Describe("Sets the texture of the opacity; nil makes the image opaque.", "texture")
        .Property<&ImageEtc::GetAlphaTexture, &ImageEtc::SetAlphaTex>("mAlphaTex")
        .Describe("The texture of the opacity.");
}

// A widget that scenes store belongs in this list whether or not scripts can reach it: TextSpacing
// and VirticalText, for example, appear only here. HrefClickEvent is the reverse case, exported
// above but not added as a stored type.
void AddTextWidgetTypes(engine::StoredTypes& types) {
    types.Add<EmojiText, EmojiTextModifyer, LinkImageText, ImageText, ImageEtc, HeadInfoImg, FontCache>();
    types.Add<TextSpacing, TextVerticalGradientColor, VirticalText>();
}

} // namespace vantor
