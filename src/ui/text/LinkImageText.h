#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/text/Text.h"
#include "engine/world/Event.h"

namespace vantor {

/// Carries the number of the link that was clicked, from 1.
using HrefClickEvent = engine::Event<int>;

/// A text with links, "<a href=shop u=1 ucolor=#ff8800>Buy</a>", which can be clicked, and with gaps,
/// "<quad name=coin size=20 width=1/>", whose places it lists so that scripts can put pictures there.
class LinkImageText final : public engine::Text, public engine::PointerClickHandler {
public:
    struct HrefInfo {
        /// Characters of the output text, tags included: `first` up to, but without, `end`.
        int first = 0;
        int end = 0;
        std::string name;
        Color32 color;
        bool hasUnderline = false;
        /// One for each line that the link is on.
        std::vector<Rect> boxes;
    };

    /// May be null.
    std::shared_ptr<HrefClickEvent> onLinkClick = std::make_shared<HrefClickEvent>();
    /// The bottom left corner of each gap, as of the last mesh build.
    std::vector<Vec2> m_positionList;

    // Only kept for the scripts.
    std::function<engine::SceneObject*(const std::string&)> funLoadSprite;
    int textHeight = 22;

    const std::vector<HrefInfo>& GetHrefInfos() const { return mHrefInfos; }
    /// "#rrggbb"; white for anything else.
    static Color32 HexToColor(std::string_view hex);

    /// Never more than the rectangle's present width.
    float GetPreferredWidth() override;
    void OnPointerClick(engine::PointerEvent& event) override;

    void ListFields(engine::FieldVisitor& fields) override;

private:
    std::u32string ConvertText(std::u32string text) override;
    /// The text without its link tags, which go to mHrefInfos.
    std::u32string GetOutputText(std::string_view text);
    void UpdateQuadImage(std::string_view outputText);

    void BuildMesh(engine::CanvasMesh& mesh) override;
    void HidePlaceholders(engine::CanvasMesh& mesh);
    void ColorLink(engine::CanvasMesh& mesh, const HrefInfo& link) const;
    void AddUnderline(engine::CanvasMesh& mesh, const HrefInfo& link) const;

    std::vector<HrefInfo> mHrefInfos;
    /// The gaps' positions in the output text, which are also the numbers of their quads.
    std::vector<std::size_t> mImageQuads;
};

} // namespace vantor
