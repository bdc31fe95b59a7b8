/*
 * Lays out, draws and scrolls the rows of an open dropdown. Show runs once, as it appends its
 * labels: it fixes the panel, the row height and the number of rows, and from then on ScrollTo
 * changes which options the labels hold. Drawing and clicking both take their rows from
 * GetRowArea, so they agree. The scroll position keeps its fraction and is rounded where an
 * option's index is needed.
 */
#include "engine/canvas/controls/DropdownList.h"

#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/text/Text.h"

namespace vantor::engine {
namespace {

constexpr int kMaxRows = 12;
constexpr float kRowsPerWheelUnit = 10;
constexpr Color kChosenShade{0.8f, 0.8f, 0.8f, 1};

/// The rectangle of `widget` in the space of `space`.
Rect GetAreaIn(const Widget& widget, const Transform& space) {
    const std::array<Vec3, 4> corners = widget.GetRectTransform().GetWorldCorners();
    // The lower left and upper right corners are enough as long as the two spaces are not turned
    // against each other.
    return Rect::FromMinMax(space.InverseTransformPoint(corners[0]), space.InverseTransformPoint(corners[2]));
}

} // namespace

void DropdownList::Show(Dropdown& dropdown, const Color& background) {
    mDropdown = dropdown;
    SetColor(background);
    RectTransform& rect = GetRectTransform();
    rect.Stretch();

    const Rect box = GetAreaIn(dropdown, rect);
    // The lower bound keeps the divisions below from dividing by zero.
    mRowHeight = std::max(1.0f, box.height);
    const int wanted = static_cast<int>(std::min<std::size_t>(dropdown.GetOptions().size(), kMaxRows));
    const int roomBelow = FloorToInt((box.y - rect.GetRect().y) / mRowHeight);
    const int roomAbove = FloorToInt((rect.GetRect().Max().y - box.Max().y) / mRowHeight);
    // With room for 3 rows below and 8 above, 3 options go below, but 10 go above and get 8 rows.
    // At least one row is made even where none fits; Open has made sure that there is an option
    // for it.
    const bool below = roomBelow >= std::min(wanted, roomAbove);
    const int rows = Clamp(below ? roomBelow : roomAbove, 1, wanted);
    const float height = static_cast<float>(rows) * mRowHeight;
    mPanel = {box.x, below ? box.y - height : box.Max().y, box.width, height};

    const Text& caption = *dropdown.GetCaption();
    const Rect captionArea = GetAreaIn(caption, rect);
    for (int row = 0; row < rows; ++row) {
        Text& label = SceneObject::Create("Option", &rect).AddComponent<Text>();
        label.GetSceneObject().SetLayer(GetSceneObject().GetLayer());
        label.SetRaycastTarget(false);
        label.SetFont(caption.GetFont());
        label.SetFontSize(caption.GetFontSize());
        label.SetColor(caption.GetColor());
        label.SetAlignment(caption.GetAlignment());
        label.SetTruncate(true);
        // Each label lies in its row as the caption lies in the dropdown. The default anchors and
        // pivot put the anchor point at the list's origin, so coordinates in the list's space
        // serve as offsets.
        const Vec2 shift = GetRowArea(row).Min() - box.Min();
        label.GetRectTransform().SetOffsets(captionArea.Min() + shift, captionArea.Max() + shift);
        mRows.emplace_back(label);
    }
    // Puts the chosen option near the middle: option 20 in 12 rows starts the list at 14. ScrollTo
    // limits it at the ends.
    ScrollTo(static_cast<float>(dropdown.GetValue() - rows / 2));
}

Rect DropdownList::GetRowArea(int row) const {
    return {mPanel.x, mPanel.Max().y - static_cast<float>(row + 1) * mRowHeight, mPanel.width, mRowHeight};
}

void DropdownList::ScrollTo(float firstOption) {
    // With fewer options than rows, the unsigned difference below would wrap and the loop would
    // run past the last option.
    if (!mDropdown || !mDropdown->IsOpen() || mDropdown->GetOptions().size() < mRows.size())
        return;
    const std::vector<std::string>& options = mDropdown->GetOptions();
    mFirstOption = Clamp(firstOption, 0.0f, static_cast<float>(options.size() - mRows.size()));
    auto option = options.begin() + RoundToInt(mFirstOption);
    for (const Ref<Text>& row : mRows)
        row->SetText(*option++);
    SetVerticesDirty();
}

void DropdownList::BuildMesh(CanvasMesh& mesh) {
    // A chosen option that is scrolled out gives an index outside the rows, so none is shaded.
    const int chosenRow = mDropdown ? mDropdown->GetValue() - RoundToInt(mFirstOption) : -1;
    for (int row = 0; row < GetRowCount(); ++row)
        mesh.AddQuad(GetRowArea(row), {}, ToColor32(row == chosenRow ? GetColor() * kChosenShade : GetColor()));
}

void DropdownList::OnPointerClick(PointerEvent& event) {
    if (!mDropdown || event.dragging)
        return;
    const std::optional<Vec2> point = GetRectTransform().ScreenToLocal(event.position, event.GetPressCamera());
    // The point is worked out first, since closing destroys this object. Closing before the value
    // is set lets listeners of ValueChanged find the dropdown closed.
    mDropdown->Close();
    for (int row = 0; row < GetRowCount(); ++row)
        if (point && GetRowArea(row).Contains(*point))
            return mDropdown->SetValue(RoundToInt(mFirstOption) + row);
}

void DropdownList::OnDrag(PointerEvent& event) {
    // Turns the movement into rows: 30 at a canvas scale of 1.5 and a row height of 20 is one
    // option.
    ScrollTo(mFirstOption + event.delta.y / GetCanvasScale() / mRowHeight);
}

void DropdownList::OnUpdate() {
    if (Input::GetWheel() != 0)
        ScrollTo(mFirstOption - Input::GetWheel() * kRowsPerWheelUnit);
}

} // namespace vantor::engine
