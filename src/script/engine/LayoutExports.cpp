/*
 * Lets scripts set up the automatic layout of a canvas: the sizes that an object asks for, the
 * fitter that sizes a rectangle to its content, and the groups that place children. The element,
 * the fitter and the group base all derive from Widget; the linear and grid groups derive from the
 * group base, and the row and the column from the linear one. Each base among the groups is
 * registered ahead of the classes that name it. Sizes are stored per axis in one LayoutSizes,
 * which a small template splits into a property for each number.
 */
#include "binding/Exports.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "script/engine/EngineExports.h"

namespace vantor {
namespace {

using namespace engine;

// Makes a getter and a setter for one number of one axis, since Property takes the functions as
// template arguments. PreferredHeight, for one, is the Y axis with the member pointer to
// preferred. It has static functions only, and no object of it is ever made.
template <Axis kAxis, float LayoutSizes::*kSize>
struct ElementSize {
    static float Get(LayoutElement& element) { return element.GetLayoutSizes(kAxis).*kSize; }
    // SetSizes takes all the sizes of an axis at once, so the present ones are read first and only
    // the chosen one is replaced. With min 10, preferred 50 and flexible -1, setting preferred to
    // 80 writes back 10, 80 and -1; starting from an empty LayoutSizes would lose the other two.
    static void Set(LayoutElement& element, float size) {
        LayoutSizes sizes = element.GetSizes(kAxis);
        sizes.*kSize = size;
        // sizes is a local copy, so the change reaches the element only through this call.
        element.SetSizes(kAxis, sizes);
    }
};
using MinWidth = ElementSize<kAxisX, &LayoutSizes::min>;
using MinHeight = ElementSize<kAxisY, &LayoutSizes::min>;
using PreferredWidth = ElementSize<kAxisX, &LayoutSizes::preferred>;
using PreferredHeight = ElementSize<kAxisY, &LayoutSizes::preferred>;
using FlexibleWidth = ElementSize<kAxisX, &LayoutSizes::flexible>;
using FlexibleHeight = ElementSize<kAxisY, &LayoutSizes::flexible>;

} // namespace

void ExportLayout(binding::Exports& lua) {
    // The six sizes differ only in the axis and member of their ElementSize. A value of -1 gets no
    // special treatment on the way; it is handed to the element as it is.
    lua.Class<LayoutElement, Widget>("Engine.LayoutElement")
        .DescribeClass("Gives its object sizes of its own for the layout group above it.")
        .Property<&LayoutElement::GetIgnoreLayout, &LayoutElement::SetIgnoreLayout>("ignoreLayout")
        .Describe("Whether layout groups leave the object out.")
        .Property<&MinWidth::Get, &MinWidth::Set>("minWidth")
        .Describe("The least width that a layout gives it; -1 for none of its own.")
        .Property<&MinHeight::Get, &MinHeight::Set>("minHeight")
        .Describe("The least height that a layout gives it; -1 for none of its own.")
        .Property<&PreferredWidth::Get, &PreferredWidth::Set>("preferredWidth")
        .Describe("The width that it asks a layout for; -1 for none of its own.")
        .Property<&PreferredHeight::Get, &PreferredHeight::Set>("preferredHeight")
        .Describe("The height that it asks a layout for; -1 for none of its own.")
        .Property<&FlexibleWidth::Get, &FlexibleWidth::Set>("flexibleWidth")
        .Describe("Its share of the width left over; -1 for none of its own.")
        .Property<&FlexibleHeight::Get, &FlexibleHeight::Set>("flexibleHeight")
        .Describe("Its share of the height left over; -1 for none of its own.");

    // The fitter below holds one of these for each axis, so a text box can keep its width with
    // Unconstrained and take its height from the content with PreferredSize.
    lua.Class<FitMode>("Engine.FitMode")
        .DescribeClass("How a content size fitter sizes its rectangle along an axis.")
        .Constant("Unconstrained", FitMode::Unconstrained)
        .Describe("It leaves the size alone.")
        .Constant("MinSize", FitMode::MinSize)
        .Describe("To the least size of the content.")
        .Constant("PreferredSize", FitMode::PreferredSize)
        .Describe("To the size that the content asks for.");

    lua.Class<ContentSizeFitter, Widget>("Engine.ContentSizeFitter")
        .DescribeClass("Sizes its rectangle to fit what is in it.")
        .Property<&ContentSizeFitter::GetHorizontalFit, &ContentSizeFitter::SetHorizontalFit>("horizontalFit")
        .Describe("How it sizes the width: a value of Engine.FitMode.")
        .Property<&ContentSizeFitter::GetVerticalFit, &ContentSizeFitter::SetVerticalFit>("verticalFit")
        .Describe("How it sizes the height: a value of Engine.FitMode.");

    // The alignment counts along the rows of a three by three square, as row * 3 + column: 4 is
    // the middle, 1 * 3 + 1, and 8 is the last, 2 * 3 + 2.
    lua.Class<LayoutGroup, Widget>("Engine.LayoutGroup")
        .DescribeClass("Places the rectangles of its object's children.")
        .Property<&LayoutGroup::GetChildAlignment, &LayoutGroup::SetChildAlignment>("childAlignment")
        .Describe("Where the children sit when they do not fill it: 0 upper left, 1 upper centre, and so on to 8 lower "
                  "right.");

    using Linear = LinearLayoutGroup;
    // The width and height properties are the same function templates with another axis. Swapping
    // kAxisX and kAxisY would still compile and would tie a name to the wrong direction, so the
    // getter, the setter and the name have to agree.
    lua.Class<Linear, LayoutGroup>("Engine.LinearLayoutGroup")
        .DescribeClass("Places the children in a row or a column.")
        .Property<&Linear::GetSpacing, &Linear::SetSpacing>("spacing")
        .Describe("The gap between two children.")
        .Property<&Linear::GetControlsSize<kAxisX>, &Linear::SetControlsSize<kAxisX>>("controlsWidth")
        .Describe("Whether it sets the children's widths.")
        .Property<&Linear::GetControlsSize<kAxisY>, &Linear::SetControlsSize<kAxisY>>("controlsHeight")
        .Describe("Whether it sets the children's heights.")
        .Property<&Linear::GetExpands<kAxisX>, &Linear::SetExpands<kAxisX>>("expandsWidth")
        .Describe("Whether the children share the width left over.")
        .Property<&Linear::GetExpands<kAxisY>, &Linear::SetExpands<kAxisY>>("expandsHeight")
        .Describe("Whether the children share the height left over.");
    // The row and the column add nothing of their own here; spacing and the size switches come
    // from their linear base.
    lua.Class<HorizontalLayoutGroup, Linear>("Engine.HorizontalLayoutGroup")
        .DescribeClass("Places the children in a row, from the left.");
    lua.Class<VerticalLayoutGroup, Linear>("Engine.VerticalLayoutGroup")
        .DescribeClass("Places the children in a column, from the top.");

    // The constraint decides how constraintCount is read: a count of 3 means three columns under
    // FixedColumnCount and three rows under FixedRowCount.
    lua.Class<GridConstraint>("Engine.GridConstraint")
        .DescribeClass("What fixes the shape of a grid.")
        .Constant("Flexible", GridConstraint::Flexible)
        .Describe("As many columns as fit.")
        .Constant("FixedColumnCount", GridConstraint::FixedColumnCount)
        .Describe("A fixed number of columns.")
        .Constant("FixedRowCount", GridConstraint::FixedRowCount)
        .Describe("A fixed number of rows.");

    // The grid has a spacing of its own, with one gap across and one down, where the linear group
    // has a single gap. That is why spacing is exported on each of them and not on their common
    // base.
    lua.Class<GridLayoutGroup, LayoutGroup>("Engine.GridLayoutGroup")
        .DescribeClass("Places the children in a grid of cells of one size.")
        .Property<&GridLayoutGroup::GetCellSize, &GridLayoutGroup::SetCellSize>("cellSize")
        .Describe("The size of each cell.")
        .Property<&GridLayoutGroup::GetSpacing, &GridLayoutGroup::SetSpacing>("spacing")
        .Describe("The gaps between cells, across and down.")
        .Property<&GridLayoutGroup::GetConstraint, &GridLayoutGroup::SetConstraint>("constraint")
        .Describe("What fixes the grid's shape: a value of Engine.GridConstraint.")
        .Property<&GridLayoutGroup::GetConstraintCount, &GridLayoutGroup::SetConstraintCount>("constraintCount")
        .Describe("The columns or rows that the constraint fixes.");
}

} // namespace vantor
