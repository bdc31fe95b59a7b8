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

void SetOrClearText(EmojiText& widget, std::optional<std::string_view> text) {
    widget.SetText(text.value_or(""));
}

/// What it is drawn with, also while it has no atlas.
engine::Texture* GetDrawnTexture(const ImageText& widget) {
    engine::Texture* texture = widget.GetAtlasDesc() ? widget.GetMainTexture() : widget.GetMaterial().GetMainTexture();
    return texture ? texture : &engine::BuiltIn::GetWhiteTexture();
}

} // namespace

void ExportTextWidgets(binding::Exports& lua) {
    lua.Class<EmojiText, engine::Text>("VantorClient.EmojiText")
        .Method<&EmojiText::Init>("Init")
        .Method<&EmojiText::SetEmojiScale>("SetEmojiScale")
        .Method<&EmojiText::SetGray>("SetGray")
        .Method<&EmojiText::SetEmojiRes>("SetEmojiRes")
        .Field<&EmojiText::framePreSec>("framePreSec")
        .Constant("mFormat", EmojiAtlas::kFormat)
        .Property<&EmojiText::GetText, &SetOrClearText>("text")
        .Property<&EmojiText::GetAtalsDesc, &EmojiText::SetAtalsDesc>("atalsDesc");

    ExportEvent<HrefClickEvent>(lua, "VantorClient.HrefClickEvent")
        .DescribeClass("Fires with the number of the link, from 1, when a link of a text is clicked.");

    lua.Class<LinkImageText, engine::Text>("VantorClient.LinkImageText")
        .Method<&LinkImageText::SetVerticesDirty>("SetVerticesDirty")
        .Method<&LinkImageText::OnPointerClick>("OnPointerClick")
        .Field<&LinkImageText::m_positionList>("m_positionList")
        .WriteOnlyField<&LinkImageText::funLoadSprite>("funLoadSprite")
        .Field<&LinkImageText::textHeight>("textHeight")
        .Field<&LinkImageText::onLinkClick>("onLinkClick");

    lua.Class<ImageText, engine::Image>("VantorClient.ImageText")
        .Property<&ImageText::GetTextureName, &ImageText::SetTextureName>("textureName")
        .Property<&ImageText::GetPrefix, &ImageText::SetPrefix>("prefix")
        .Property<&ImageText::GetText, &ImageText::SetText>("text")
        .Property<&ImageText::GetSpacing, &ImageText::SetSpacing>("spacing")
        .Property<&ImageText::GetAtlasDesc, &ImageText::SetAtlasDesc>("atlasDesc")
        .Property<&ImageText::GetAtlasBundlePath, &ImageText::SetAtlasBundlePath>("atlasBundlePath")
        .Property<&ImageText::GetPreferredWidth>("preferredWidth")
        .Property<&ImageText::GetPreferredHeight>("preferredHeight")
        .Property<&GetDrawnTexture>("mainTexture");

    lua.Class<ImageEtc, engine::Image>("VantorClient.ImageEtc")
        .Method<&ImageEtc::SetAlphaTex>("SetAlphaTex")
        .Property<&ImageEtc::GetAlphaTexture, &ImageEtc::SetAlphaTex>("mAlphaTex");
}

void AddTextWidgetTypes(engine::StoredTypes& types) {
    types.Add<EmojiText, EmojiTextModifyer, LinkImageText, ImageText, ImageEtc, HeadInfoImg, FontCache>();
    types.Add<TextSpacing, TextVerticalGradientColor, VirticalText>();
}

} // namespace vantor
