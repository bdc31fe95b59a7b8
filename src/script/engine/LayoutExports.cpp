#include "binding/Exports.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "script/engine/EngineExports.h"

namespace vantor {
namespace {

using namespace engine;

template <Axis kAxis, float LayoutSizes::*kSize>
struct ElementSize {
    static float Get(LayoutElement& element) { return element.GetLayoutSizes(kAxis).*kSize; }
    static void Set(LayoutElement& element, float size) {
        LayoutSizes sizes = element.GetSizes(kAxis);
        sizes.*kSize = size;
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
    lua.Class<LayoutElement, Widget>("Engine.LayoutElement")
        .Property<&LayoutElement::GetIgnoreLayout, &LayoutElement::SetIgnoreLayout>("ignoreLayout")
        .Property<&MinWidth::Get, &MinWidth::Set>("minWidth")
        .Property<&MinHeight::Get, &MinHeight::Set>("minHeight")
        .Property<&PreferredWidth::Get, &PreferredWidth::Set>("preferredWidth")
        .Property<&PreferredHeight::Get, &PreferredHeight::Set>("preferredHeight")
        .Property<&FlexibleWidth::Get, &FlexibleWidth::Set>("flexibleWidth")
        .Property<&FlexibleHeight::Get, &FlexibleHeight::Set>("flexibleHeight");

    lua.Class<FitMode>("Engine.FitMode")
        .Constant("Unconstrained", FitMode::Unconstrained)
        .Constant("MinSize", FitMode::MinSize)
        .Constant("PreferredSize", FitMode::PreferredSize);

    lua.Class<ContentSizeFitter, Widget>("Engine.ContentSizeFitter")
        .Property<&ContentSizeFitter::GetHorizontalFit, &ContentSizeFitter::SetHorizontalFit>("horizontalFit")
        .Property<&ContentSizeFitter::GetVerticalFit, &ContentSizeFitter::SetVerticalFit>("verticalFit");

    lua.Class<LayoutGroup, Widget>("Engine.LayoutGroup")
        .Property<&LayoutGroup::GetChildAlignment, &LayoutGroup::SetChildAlignment>("childAlignment");

    using Linear = LinearLayoutGroup;
    lua.Class<Linear, LayoutGroup>("Engine.LinearLayoutGroup")
        .Property<&Linear::GetSpacing, &Linear::SetSpacing>("spacing")
        .Property<&Linear::GetControlsSize<kAxisX>, &Linear::SetControlsSize<kAxisX>>("controlsWidth")
        .Property<&Linear::GetControlsSize<kAxisY>, &Linear::SetControlsSize<kAxisY>>("controlsHeight")
        .Property<&Linear::GetExpands<kAxisX>, &Linear::SetExpands<kAxisX>>("expandsWidth")
        .Property<&Linear::GetExpands<kAxisY>, &Linear::SetExpands<kAxisY>>("expandsHeight");
    lua.Class<HorizontalLayoutGroup, Linear>("Engine.HorizontalLayoutGroup");
    lua.Class<VerticalLayoutGroup, Linear>("Engine.VerticalLayoutGroup");

    lua.Class<GridConstraint>("Engine.GridConstraint")
        .Constant("Flexible", GridConstraint::Flexible)
        .Constant("FixedColumnCount", GridConstraint::FixedColumnCount)
        .Constant("FixedRowCount", GridConstraint::FixedRowCount);

    lua.Class<GridLayoutGroup, LayoutGroup>("Engine.GridLayoutGroup")
        .Property<&GridLayoutGroup::GetCellSize, &GridLayoutGroup::SetCellSize>("cellSize")
        .Property<&GridLayoutGroup::GetSpacing, &GridLayoutGroup::SetSpacing>("spacing")
        .Property<&GridLayoutGroup::GetConstraint, &GridLayoutGroup::SetConstraint>("constraint")
        .Property<&GridLayoutGroup::GetConstraintCount, &GridLayoutGroup::SetConstraintCount>("constraintCount");
}

} // namespace vantor
