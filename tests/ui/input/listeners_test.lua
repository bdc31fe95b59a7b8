local ui = require("interface")
local note, heard = ui.note, ui.heard

local function new_listener(class, ...)
    ui.clear()
    local listener = class.Get(ui.image(0, 0, 100, 100))
    for _, slot in ipairs({...}) do listener[slot] = note(slot) end
    return listener
end

local function new_click_listener(...)
    return new_listener(VantorClient.ClickEventTriggerListener, ...)
end

test("a click comes at once, after the press and the release", function()
    local listener = new_click_listener("onClick", "onTouchDown", "onTouchUp")
    ui.down(10, 20)
    ui.up(11, 21)
    expect_eq(heard(), {"onTouchDown 10 20", "onTouchUp 11 21", "onClick 11 21"})
    listener:SetPointerEventData(1, 2)
    listener:OnPointerDown(Engine.PointerEvent({x = 3, y = 4}))
    expect_eq(heard(), {"onClick 1 2", "onTouchDown 3 4"})
    expect_eq(VantorClient.ClickEventTriggerListener.Get(listener.transform), listener)
end)

test("a click waits 0.2 s to see whether it is half of a double click", function()
    local listener = new_click_listener("onClick", "onDoubleClick")
    ui.click(10, 10)
    step(9)
    expect_eq(heard(), {})
    step()
    expect_eq(heard(), {"onClick 10 10"})

    for x = 1, 3 do ui.click(x, 10) step(5) end
    step(10)
    expect_eq(heard(), {"onDoubleClick", "onClick 3 10"})

    ui.click(10, 10)
    listener.onClick = nil
    step(20)
    expect_eq(heard(), {})
end)

test("a long press counts up and is no click", function()
    new_click_listener("onClick", "onLongPress", "onLongPressEnd")
    ui.down(10, 10)
    step(14)
    expect_eq(heard(), {})
    step(12)
    ui.up(10, 10)
    step(20)
    expect_eq(heard(), {"onLongPress 1", "onLongPress 2", "onLongPress 3", "onLongPressEnd"})

    ui.down(10, 10)
    step(12)
    ui.up(10, 10)
    expect_eq(heard(), {"onClick 10 10"})
end)

test("touchEnable silences all but the long press", function()
    new_click_listener("onClick", "onTouchDown", "onTouchUp", "onLongPress", "onLongPressEnd"):SetTouchEnable(false)
    ui.click(10, 10)
    ui.down(10, 10)
    step(16)
    ui.up(10, 10)
    expect_eq(heard(), {"onLongPress 1", "onLongPressEnd"})
end)

test("a long press stops when its object is hidden, though the release never reaches it", function()
    local listener = new_click_listener("onLongPress")
    ui.down(10, 10)
    step(16)
    listener.sceneObject:SetActive(false)
    ui.up(10, 10)
    step(50)
    expect_eq(heard(), {"onLongPress 1"})
end)

test("any handler may remove itself or destroy its object", function()
    for _, slot in ipairs({"onTouchDown", "onLongPress", "onTouchUp", "onLongPressEnd", "onClick"}) do
        for _, destroys in ipairs({false, true}) do
            local listener = new_click_listener(slot == "onLongPressEnd" and "onLongPress" or nil)
            local calls = 0
            listener[slot] = function()
                listener[slot] = destroys and error or nil
                if destroys then Engine.Object.Destroy(listener.sceneObject) end
                collectgarbage()
                calls = calls + 1
            end
            for _ = 1, 2 do ui.down(10, 10) step(25) ui.up(10, 10) end
            expect_eq(calls, 1, slot)
        end
    end
    heard()
end)

test("a drag is reported from the threshold on, also outside the object", function()
    for _, class in ipairs({VantorClient.DragEventTriggerListener, VantorClient.EventTriggerListener}) do
        new_listener(class, "onDragBegin", "onDrag", "onDragEnd")
        ui.down(10, 10)
        ui.move(15, 10)
        ui.move(30, 10)
        ui.move(300, 10)
        ui.up(300, 10)
        expect_eq(heard(), {"onDragBegin 30 10", "onDrag 30 10", "onDrag 300 10", "onDragEnd 300 10"})
    end
end)

test("the all-in-one listener's clicks carry no place, and keys reach it while it is selected", function()
    local listener = new_listener(VantorClient.EventTriggerListener, "onClick", "onDoubleClick", "onMove")
    VantorClient.SubmitEventTriggerListener.Get(listener.transform).onSubmit = note("onSubmit")
    for _ = 1, 3 do ui.click(10, 10) end
    step(10)
    ui.press(Engine.Key.Left)
    Engine.EventSystem.selected = listener.sceneObject
    ui.press(Engine.Key.Down)
    ui.press(Engine.Key.Return)
    expect_eq(heard(), {"onDoubleClick", "onClick", "onMove 0 -1", "onSubmit"})
end)
