local ui = require("interface")
local note, heard = ui.note, ui.heard

test("scroll content reports moves in thousandths, and sizes other than its first", function()
    local rect = ui.rect(0, 0, 100, 100)
    local content = rect.sceneObject:AddComponent(VantorClient.UIScrollContent)
    local on_size = note("size")
    content.onSizeChange:AddListener(on_size)
    content.onPositionChange = note("moved")
    step()
    rect.localPosition = {x = 0.0123, y = -5.5, z = 0}
    step(2)
    rect:SetUISize(100, 200)
    rect:SetUISize(100, 100)
    expect_eq(heard(), {"moved 12 -5500", "size"})

    content.onPositionChange = nil
    rect.sceneObject:AddComponent(Engine.ContentSizeFitter).verticalFit = Engine.FitMode.PreferredSize
    step(3)
    content.onSizeChange:RemoveListener(on_size)
    rect:SetUISize(1, 1)
    expect_eq(heard(), {"size"})
end)

test("a sorter keeps its children in the order of their depth", function()
    local parent = ui.rect(0, 0, 1, 1)
    parent.sceneObject:AddComponent(VantorClient.UIPosSorter)
    for _, z in ipairs({30, 10, 20}) do new_transform(tostring(z), parent).localPosition = {x = 0, y = 0, z = z} end
    step()
    expect_eq({parent:GetChild(0).name, parent:GetChild(1).name, parent:GetChild(2).name}, {"10", "20", "30"})
end)

test("a poser follows its point through the main camera while it is on", function()
    local rect = ui.rect(0, 0, 2, 2)
    rect.sceneObject:AddComponent(VantorClient.UIScenePoser)
    rect:SetUIScenePoserPos(0, 0, 10)
    rect:SetUIScenePoserEnable(true)
    step()
    rect:SetUIScenePoserEnable(false)
    local eye = Engine.SceneObject("eye")
    eye.tag = "MainCamera"
    eye:AddComponent(Engine.Camera)
    step()
    expect_eq({rect:GetUIPosition()}, {1, 1})
    rect:SetUIScenePoserEnable(true)
    step()
    expect_near({rect:GetUIPosition()}, {667, 375})
end)
