/*
 * Takes link tags out of a text, finds the gaps left for pictures, and makes the links coloured,
 * underlined and clickable. ConvertText fills mHrefInfos and mImageQuads with character positions
 * in the output text. BuildMesh uses these as quad numbers, with four vertices to a quad, to fold
 * up the gaps, colour the links and store their boxes. OnPointerClick tests those stored boxes, so
 * a link can be clicked only after a mesh build.
 */
#include "ui/text/LinkImageText.h"

#include "base/Permanent.h"
#include "base/Text.h"
#include "engine/canvas/text/FontFace.h"
#include "engine/world/FieldVisitor.h"

#include <re2/re2.h>

namespace vantor {

using engine::CanvasMesh;

namespace {

// The texts come from other players. This library matches in linear time and bounded memory.
const RE2& GetHrefRegex() {
    // The groups are the name, the underline flag, the colour and the shown text; GetOutputText
    // reads them by these numbers. The last one ends at the first "</a>", so links do not nest.
    static const RE2& regex =
        MakePermanent<RE2>(R"((?s)<a href=([^>\n\s]+) u=([01]) ucolor=(#[0-9a-fA-F]{6})>(.*?)</a>)");
    return regex;
}

const RE2& GetImageRegex() {
    static const RE2& regex = MakePermanent<RE2>(R"((?s)<quad name=.+? size=\d*\.?\d+%? width=\d*\.?\d+%?/>)");
    return regex;
}

/// Finds the first match in `rest` and moves past it. `groups` gets the match and then its groups; the result is
/// what came before it.
std::optional<std::string_view> TakeMatch(const RE2& regex, std::string_view& rest,
                                          std::span<re2::StringPiece> groups) {
    // Without a match `rest` is left alone, so the caller still has the tail. The views handed out
    // point into the caller's text, which must outlive them.
    if (!regex.Match(rest, 0, rest.size(), RE2::UNANCHORED, groups.data(), static_cast<int>(groups.size())))
        return std::nullopt;
    const std::string_view before(rest.data(), groups[0].data());
    rest.remove_prefix(before.size() + groups[0].size());
    return before;
}

std::string_view AsView(const re2::StringPiece& piece) {
    return {piece.data(), piece.size()};
}

/// The underline is a stretched dash, which has blank ends: it overhangs by this share of the link's width.
constexpr float kUnderlineOverhang = 0.045f;
constexpr float kUnderlineDrop = 2;
constexpr float kUnderlineHeight = 5;

} // namespace

Color32 LinkImageText::HexToColor(std::string_view hex) {
    return engine::ParseColor(hex).value_or(ToColor32(kWhite));
}

std::u32string LinkImageText::ConvertText(std::u32string text) {
    std::u32string output = GetOutputText(EncodeUtf8(text));
    // Gaps are sought in the output, after the link tags are gone, because their positions must
    // match the quads laid out from it.
    UpdateQuadImage(EncodeUtf8(output));
    return output;
}

std::u32string LinkImageText::GetOutputText(std::string_view text) {
    mHrefInfos.clear();
    std::u32string output;
    re2::StringPiece groups[5];
    while (const auto before = TakeMatch(GetHrefRegex(), text, groups)) {
        output += DecodeUtf8(*before);
        // Positions count decoded characters, not bytes. "Go <a href=shop u=1
        // ucolor=#ff8800>Buy</a>!" becomes "Go Buy!", with the link from 3 up to 6.
        const auto first = static_cast<int>(output.size());
        output += DecodeUtf8(AsView(groups[4]));
        mHrefInfos.push_back({first, static_cast<int>(output.size()), std::string(AsView(groups[1])),
                              HexToColor(AsView(groups[3])), AsView(groups[2]) == "1"});
    }
    return output += DecodeUtf8(text);
}

void LinkImageText::UpdateQuadImage(std::string_view outputText) {
    mImageQuads.clear();
    std::size_t position = 0;
    re2::StringPiece match[1];
    while (const auto before = TakeMatch(GetImageRegex(), outputText, match)) {
        position += DecodeUtf8(*before).size();
        mImageQuads.push_back(position);
        // The tag stays in the output, so its characters count towards the position of the next
        // gap.
        position += DecodeUtf8(AsView(match[0])).size();
    }
}

float LinkImageText::GetPreferredWidth() {
    return std::min(Text::GetPreferredWidth(), GetRectTransform().GetRect().width);
}

void LinkImageText::BuildMesh(CanvasMesh& mesh) {
    // Has to come first: the steps below find quad n at vertices 4n to 4n + 3. Underlines are
    // appended behind the glyphs, which leaves those numbers valid.
    Text::BuildMesh(mesh);
    HidePlaceholders(mesh);
    for (HrefInfo& link : mHrefInfos) {
        link.boxes = engine::GetLineBoxes(GetLayout().GetQuads(), link.first, link.end);
        ColorLink(mesh, link);
        if (link.hasUnderline && !link.boxes.empty())
            AddUnderline(mesh, link);
    }
}

void LinkImageText::HidePlaceholders(CanvasMesh& mesh) {
    m_positionList.clear();
    const auto quads = GetLayout().GetQuads();
    for (const std::size_t index : mImageQuads) {
        // The layout can hold fewer quads than the text has characters. The positions ascend, so
        // the later ones are out of range too.
        if (index >= quads.size())
            break;
        m_positionList.push_back(quads[index].area.Min());
        // With all four corners on one point the quad covers nothing, yet it stays in the mesh and
        // the numbering holds.
        for (std::size_t corner = 1; corner < 4; ++corner)
            mesh.vertices[index * 4 + corner].position = mesh.vertices[index * 4].position;
    }
}

void LinkImageText::ColorLink(CanvasMesh& mesh, const HrefInfo& link) const {
    const Color32 plain = ToColor32(GetColor());
    // A link from 3 up to 6 covers vertices 12 to 23, or fewer if the layout ends earlier.
    const std::size_t end = std::min(static_cast<std::size_t>(link.end), GetLayout().GetQuads().size());
    // What a colour tag has coloured stays so.
    for (auto i = static_cast<std::size_t>(link.first) * 4; i < end * 4; ++i)
        if (mesh.vertices[i].color == plain)
            mesh.vertices[i].color = {link.color.r, link.color.g, link.color.b, plain.a};
}

void LinkImageText::AddUnderline(CanvasMesh& mesh, const HrefInfo& link) const {
    engine::Font& font = *GetFont();
    // The glyph is requested in pixels: font size 20 at a canvas scale of 1.5 gives 30.
    const int size = RoundToInt(static_cast<float>(GetFontSize()) * GetCanvasScale());
    const engine::Glyph dash = font.GetGlyph(font.GetFace().FindGlyph(U'—'), size, GetFontStyle());
    for (const Rect& box : link.boxes) {
        const float overhang = box.width * kUnderlineOverhang;
        // A box 100 wide at x = 10 gets a line from 5.5 that is 109 wide. It reaches from 2 below
        // the box's bottom to 3 above it.
        const Rect area{box.x - overhang, box.y - kUnderlineDrop, box.width + 2 * overhang, kUnderlineHeight};
        engine::AddTextQuad(mesh, area, dash.uv, link.color);
    }
}

void LinkImageText::OnPointerClick(engine::PointerEvent& event) {
    const std::optional<Vec2> point = GetRectTransform().ScreenToLocal(event.position, event.GetPressCamera());
    if (!point || !onLinkClick)
        return;
    // A link on several lines raises the same number from each of its boxes. Returning at once
    // matters, since a listener may change the text and with it mHrefInfos.
    for (std::size_t i = 0; i < mHrefInfos.size(); ++i)
        for (const Rect& box : mHrefInfos[i].boxes)
            if (box.Contains(*point))
                return onLinkClick->Raise(static_cast<int>(i + 1));
}

void LinkImageText::ListFields(engine::FieldVisitor& fields) {
    Text::ListFields(fields);
    fields("textHeight", textHeight);
}

} // namespace vantor
