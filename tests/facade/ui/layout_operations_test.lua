local ui = require("interface")

local function add(transform, class)
    return transform.sceneObject:AddComponent(class)
end

test("a rectangle's points are read and set against its parent's", function()
    local rect = ui.rect(10, 20, 100, 50, ui.rect(0, 0, 400, 300))
    expect_eq({rect:GetRectTransformPos(0, 0, 0, 0, 0, 0)}, {10, 20})
    expect_eq({rect:GetRectTransformPos(0, 0)}, {-140, -105})
    expect_error("No matched override function to call", rect.GetRectTransformPos, rect)

    rect:SetRectTransformPos(-5, -5, 1, 1, 1, 1)
    expect_eq(rect.offsetMax, {x = 395, y = 295})
    rect:SetRectTransformPos(0, 0)
    expect_eq({rect:GetUIPosition()}, {200, 150})

    rect:SetRectTransformSize(120, 70, 0, 1)
    expect_eq({rect.offsetMin, rect.offsetMax}, {{x = 150, y = 105}, {x = 270, y = 175}})
    rect:SetRectTransformSize(20, 10)
    expect_eq({rect.offsetMin, rect.offsetMax}, {{x = 200, y = 135}, {x = 220, y = 145}})
end)

test("without a parent rectangle the short move fails and the long one shifts", function()
    local rect = ui.rect(0, 0, 10, 10, new_transform("plain"))
    rect:SetRectTransformPos(7, 7)
    expect_eq({rect:GetUIPosition()}, {5, 5})
    expect_eq(logged("没有父节点，设置位置失败"), 1)
    rect:SetRectTransformPos(7, 7, 0, 0, 0, 0)
    expect_eq({rect:GetUIPosition()}, {12, 12})
end)

test("the size that is read is the laid-out one", function()
    local rect = ui.rect(0, 0, 1, 1, ui.rect(0, 0, 400, 300))
    rect:SetUIAnchorMin(0.5, 0)
    rect:SetUIAnchorMax(1, 1)
    rect:SetUISize(-20, 10)
    expect_eq({rect:GetUISize()}, {180, 310})
    rect:SetPivotX(0)
    rect:SetPivotY(1)
    rect:SetUIPosition3D(1, 2, 3)
    expect_eq(rect.localPosition, {x = 1, y = 152, z = 3})
end)

test("on a plain transform only the strict operations fail", function()
    local plain = new_transform("plain")
    for _, name in ipairs({"SetPivot", "SetPivotX", "SetPivotY"}) do
        expect_error("no RectTransform", plain[name], plain, 0, 0)
    end
    expect_error("No matched override", Engine.RectTransform.SetRectTransformSize, plain, 1, 1)
    for name in ([[SetUIPivot SetUIPosition SetUIPosition3D SetUIAnchorMin SetUIAnchorMax SetUISize SetSortingLayer
            SetCanvasGroupAlpha SetCanvasDistance SetPadding SetLayoutGridCellSize SetLayoutGridSpacing
            SetLayoutGridConstraintCount SetLayoutHOrVSpacing SetUIScenePoserPos RectFillAllChild]]):gmatch("%w+") do
        plain[name](plain, 1, 1, 1, 1)
    end
    expect_eq({plain:GetUISize()}, {0, 0})
    expect_eq({plain:GetUIPosition()}, {0, 0})
    expect_eq(plain:GetParentCanvasSortingOrder(), 0)
    expect_eq(plain.localPosition, {x = 0, y = 0, z = 0})
end)

test("a sorting order goes to the canvas, or else to the renderers below", function()
    local view = ui.rect(0, 0, 10, 10)
    local shown, hidden = add(new_transform("a", view), Engine.MeshRenderer), add(new_transform("b", view), Engine.MeshRenderer)
    hidden.sceneObject:SetActive(false)
    view:SetSortingOrder(3)
    view:SetSortingOrderOff(2, true)
    expect_eq({shown.sortingOrder, hidden.sortingOrder}, {5, 2})

    add(view, Engine.Canvas)
    view:SetSortingOrder(7, true)
    view:SetSortingOrderOff(2, false)
    expect_eq({shown.sortingOrder, hidden.transform:GetParentCanvasSortingOrder()}, {5, 9})
end)

test("a grid takes its settings, and new padding waits for the next layout", function()
    local grid = ui.rect(0, 0, 200, 200)
    add(grid, Engine.GridLayoutGroup).constraint = Engine.GridConstraint.FixedColumnCount
    ui.rect(0, 0, 1, 1, grid)
    local second = ui.rect(0, 0, 1, 1, grid)
    grid:SetLayoutGridCellSize(20, 10)
    grid:SetLayoutGridSpacing(4, 6)
    step()
    grid:SetPadding(1, 0, 2, 0)
    step()
    expect_eq({second:GetUIPosition()}, {34, -5})
    grid:SetLayoutGridConstraintCount(1)
    Engine.Canvas.UpdateAll()
    expect_eq({second:GetUIPosition()}, {11, -23})
end)
