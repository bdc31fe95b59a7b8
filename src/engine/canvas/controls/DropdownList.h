#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/graphics/Graphic.h"

namespace vantor::engine {

class Dropdown;
class Text;

/// The open list of a dropdown. It covers its whole canvas, so that a click anywhere closes it, and has a row for as
/// many options as there is room for; dragging and the wheel bring in the others.
class DropdownList final : public Graphic, public PointerClickHandler, public DragHandler {
public:
    /// Goes below the dropdown, or above it if there is more room there and it needs that.
    void Show(Dropdown& dropdown, const Color& background);

    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    void BuildMesh(CanvasMesh& mesh) override;
    void OnUpdate() override;

    Rect GetRowArea(int row) const;
    int GetRowCount() const { return static_cast<int>(mRows.size()); }
    void ScrollTo(float firstOption);

    Ref<Dropdown> mDropdown;
    std::vector<Ref<Text>> mRows;
    Rect mPanel;
    float mRowHeight = 1;
    /// The option in the top row, and a fraction that a drag has not yet made whole.
    float mFirstOption = 0;
};

} // namespace vantor::engine
