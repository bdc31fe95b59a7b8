/*
 * Checks where layout groups put their children by comparing rectangles and sizes after a step.
 * Layout settles during that step, so tests change sizes or activity first and then call Arranged,
 * which steps the engine and reads the active children in order. Coordinates start at the lower
 * left, while columns and grids fill from the top.
 */
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "support/CanvasBuilder.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace vantor::engine {
namespace {

using namespace test;
using testing::ElementsAre;

/// Keeps its area, as wrapping text roughly does.
class Paragraph : public Widget {
    // The height depends on the width already given: 100 wide asks for 10, 50 wide for 20. Widths
    // must therefore be settled before heights are asked for.
    LayoutSizes GetLayoutSizes(Axis axis) override {
        return axis == kAxisX ? LayoutSizes() : LayoutSizes{0, 1000 / GetRectTransform().GetSize().x};
    }
};

struct LayoutTest : testing::Test, TestEngine {
    static LayoutElement& AddElement(const Widget& group, Axis axis, const LayoutSizes& sizes) {
        auto& element = AddWidget<LayoutElement>(group.GetTransform(), {0, 0, 10, 10});
        element.SetSizes(axis, sizes);
        return element;
    }

    std::vector<Rect> Arranged(const Widget& group) {
        Step();
        std::vector<Rect> rects;
        for (Transform* child : group.GetTransform().GetChildren())
            if (child->GetSceneObject().IsActive())
                rects.push_back(WorldRectOf(*Cast<RectTransform>(child)));
        return rects;
    }

    RectTransform& mRoot = AddOverlayCanvas();
};

TEST_F(LayoutTest, ARowGivesMinimumsThenPreferencesThenFlexibleShares) {
    auto& row = AddWidget<HorizontalLayoutGroup>(mRoot, {});
    row.SetExpands<kAxisX>(false);
    row.SetSpacing(10);
    row.Padding = {5, 5, 0, 0};
    AddElement(row, kAxisX, {20, 40, 1});
    AddElement(row, kAxisX, {20, 60, 3});

    // Padding and spacing take 20. Width 30 leaves 10, less than the minimums, which are kept all
    // the same. 90 leaves 70: the 30 above the minimums cover half of what is wanted, 10 and 20.
    // 160 leaves 140: the 40 above the preferences split 1 to 3.
    const struct { float width, first, second; } cases[] = {{30, 20, 20}, {90, 30, 40}, {160, 50, 90}};
    for (const auto& [width, first, second] : cases) {
        row.GetRectTransform().SetOffsets({}, {width, 30});
        EXPECT_THAT(Arranged(row), ElementsAre(Rect{5, 0, first, 30}, Rect{15 + first, 0, second, 30})) << width;
    }
}

TEST_F(LayoutTest, AColumnClosesUpWhenChildrenComeGoOrChange) {
    auto& column = AddWidget<VerticalLayoutGroup>(mRoot, {0, 0, 50, 100});
    column.SetControlsSize<kAxisX>(false);
    column.SetControlsSize<kAxisY>(false);
    column.SetExpands<kAxisY>(false);
    column.SetChildAlignment(Alignment::LowerRight);
    RectTransform& upper = AddRect(column.GetTransform(), {0, 0, 20, 20});
    RectTransform& lower = AddRect(column.GetTransform(), {0, 0, 10, 10});
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{30, 10, 20, 20}, Rect{40, 0, 10, 10}));

    lower.SetSizeDelta({10, 30});
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{30, 30, 20, 20}, Rect{40, 0, 10, 30}));

    lower.GetSceneObject().SetActive(false);
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{30, 0, 20, 20}));

    lower.GetSceneObject().SetActive(true);
    AddTo<LayoutElement>(upper).SetIgnoreLayout(true);
    // An ignored child keeps the place it is given; 200 is its centre, so the rectangle starts at
    // 190. Lower sits at the bottom as if it were alone.
    upper.SetPosition({200, 200, 0});
    EXPECT_THAT(Arranged(column), ElementsAre(Rect{190, 190, 20, 20}, Rect{40, 0, 10, 30}));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameWithHeightsFollowingWidths) {
    auto& column = AddWidget<VerticalLayoutGroup>(mRoot, {0, 0, 100, 0});
    AddTo<ContentSizeFitter>(column).SetVerticalFit(FitMode::PreferredSize);
    auto& row = AddWidget<HorizontalLayoutGroup>(column.GetTransform(), {});
    AddWidget<Paragraph>(row.GetTransform(), {});
    AddWidget<Paragraph>(column.GetTransform(), {});
    Step();
    EXPECT_EQ(column.GetRectTransform().GetSize(), Vec2(100, 20));

    // Before, the row and the paragraph below it took 10 each. Now two share the row at 50 wide
    // and grow to 20, so the column needs 20 + 10, within a single step.
    AddWidget<Paragraph>(row.GetTransform(), {});
    Step();
    EXPECT_EQ(column.GetRectTransform().GetSize(), Vec2(100, 30));
}

TEST_F(LayoutTest, AGridWrapsByItsWidthOrItsConstraint) {
    auto& grid = AddWidget<GridLayoutGroup>(mRoot, {0, 0, 45, 100});
    grid.SetCellSize({20, 10});
    grid.SetSpacing({5, 5});
    for (int i = 0; i < 3; ++i)
        AddRect(grid.GetTransform(), {});
    // Two cells and a gap take 20 + 5 + 20 = 45, exactly the width, so the third wraps.
    EXPECT_THAT(Arranged(grid), ElementsAre(Rect{0, 90, 20, 10}, Rect{25, 90, 20, 10}, Rect{0, 75, 20, 10}));

    // A count of 0 acts as 1: one column puts the third cell at 100 - 10 - 2 * 15 = 60, one row at
    // 2 * 25 = 50, past the grid's width.
    grid.SetConstraintCount(0);
    grid.SetConstraint(GridConstraint::FixedColumnCount);
    EXPECT_EQ(Arranged(grid).back(), (Rect{0, 60, 20, 10}));
    grid.SetConstraint(GridConstraint::FixedRowCount);
    EXPECT_EQ(Arranged(grid).back(), (Rect{50, 90, 20, 10}));
}

} // namespace
} // namespace vantor::engine
