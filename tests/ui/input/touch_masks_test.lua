local ui = require("interface")
local note, heard = ui.note, ui.heard

local function new_target(name, ...)
    local target = ui.image(...)
    VantorClient.ClickEventTriggerListener.Get(target).onClick = note(name)
    return target
end

local function cover(class)
    local mask = ui.image(0, 0, 1334, 750).sceneObject:AddComponent(class)
    step()
    return mask
end

local function new_scene_mask()
    local mask = cover(VantorClient.SceneTouchMask)
    for _, slot in ipairs({"onDownHandler", "onClickHandler", "onDragHandler", "onCameraField"}) do
        mask[slot] = note(slot)
    end
    return mask
end

test("the guide lets presses through in its hole only", function()
    new_target("other", 0, 0, 1334, 750)
    local target = new_target("click", 100, 200, 50, 60)
    local listener = VantorClient.ClickEventTriggerListener.Get(target)
    listener.onTouchDown, listener.onTouchUp = note("down"), note("up")
    VantorClient.SubmitEventTriggerListener.Get(target).onSubmit = note("submit")
    ui.image(100, 200, 50, 60)
    local guide = cover(VantorClient.GuideTouchMask)
    guide.onClick = note("guide")
    ui.click(120, 220)
    expect_eq(heard(), {})

    guide:SetTarget(target.sceneObject)
    guide:SetTarget(Engine.SceneObject("no image"))
    expect_near({guide:GetAreaRect()}, {100 - 667, 200 - 375, 50, 60}, 0.01)
    ui.click(99, 220)
    ui.click(120, 220)
    expect_eq(heard(), {"down 120 220", "up 120 220", "guide", "submit", "click 120 220"})

    guide.onClick = function() guide.sceneObject:SetActive(false) end
    ui.click(120, 220)
    expect_eq(heard()[4], "click 120 220")
end)

test("a long press ends even if the guide swallows its release", function()
    ui.clear()
    local target = ui.image(0, 0, 50, 50)
    target:AddLongPressEventListener(note("long"))
    target:AddLongPressEndEventListener(note("end"))
    cover(VantorClient.GuideTouchMask):SetTarget(target.sceneObject)
    ui.down(10, 10)
    step(15)
    ui.up(500, 500)
    step(50)
    expect_eq(heard(), {"long 1", "end"})
end)

test("stacked guides do not pass an event round for ever", function()
    ui.clear()
    local target = ui.image(0, 0, 50, 50)
    for _ = 1, 4 do cover(VantorClient.GuideTouchMask):SetTarget(target.sceneObject) end
    ui.click(10, 10)
end)

test("the scene mask follows one pointer, and passes clicks but not drags to layers it does not exclude", function()
    ui.clear()
    new_target("scene", 0, 0, 100, 100)
    new_target("view", 0, 0, 100, 100).sceneObject.layer = 19
    local mask = new_scene_mask()

    ui.down(10, 10, 0)
    ui.down(50, 50, 1)
    ui.up(50, 50, 1)
    ui.up(10, 10, 0)
    expect_eq(heard(), {"onDownHandler 10 10", "onClickHandler 10 10", "scene 10 10"})

    ui.down(10, 10)
    ui.move(40, 10)
    ui.up(40, 10)
    expect_eq(heard(), {"onDownHandler 10 10", "onDragHandler 40 10", "onClickHandler 40 10"})

    mask:ClearLayer()
    ui.click(10, 10)
    expect_eq(heard()[3], "view 10 10")
    mask:AddLayer(19)
    mask:AddLayer(0)
    ui.click(10, 10)
    expect_eq(#heard(), 2)
end)

test("a scene mask that was hidden during a press takes the next one", function()
    ui.clear()
    local mask = new_scene_mask()
    ui.down(10, 10)
    mask.sceneObject:SetActive(false)
    ui.up(10, 10)
    mask.sceneObject:SetActive(true)
    step()
    ui.down(20, 20, 0)
    ui.up(20, 20, 0)
    expect_eq(heard(), {"onDownHandler 10 10", "onDownHandler 20 20", "onClickHandler 20 20"})
end)

test("two fingers in the middle of the screen report spreading and closing", function()
    ui.clear()
    cover(VantorClient.SceneTouchMask).onCameraField = note("field")
    ui.down(500, 400, 0)
    ui.down(700, 400, 1)
    for _, x in ipairs({690, 680, 1100, 685}) do ui.move(x, 400, 1) end
    ui.up(685, 400, 1)
    ui.up(500, 400, 0)
    expect_eq(heard(), {"field -1", "field 1", "field -1"})
end)

test("a picture passes its click, scaled, to the foremost object on its layers", function()
    ui.clear()
    new_target("far", 0, 0, 50, 50)
    new_target("near", 0, 0, 50, 50).sceneObject.layer = 3
    local picture = cover(VantorClient.RenderTextureEventTriggerListener)
    picture:SetScale(0.5)
    ui.click(80, 60)
    picture:IgnoreLayer(1 << 3)
    ui.click(80, 60)
    ui.image(0, 0, 50, 50)
    ui.click(80, 60)
    expect_eq(heard(), {"near 40 30", "far 40 30"})
end)
