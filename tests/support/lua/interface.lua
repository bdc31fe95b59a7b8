-- For script tests of the interface, on the default screen, where one unit of the root canvas is one pixel.

local interface = {}

--- A new rectangle; x and y are its lower left corner within the parent, which is the root unless one is given.
function interface.rect(x, y, width, height, parent)
    local object = new_transform("rect", parent or Engine.SceneObject.Find("_UIRoot").transform).sceneObject
    local rect = object:AddComponent(Engine.RectTransform)
    rect.anchorMin, rect.anchorMax = {x = 0, y = 0}, {x = 0, y = 0}
    rect.offsetMin, rect.offsetMax = {x = x, y = y}, {x = x + width, y = y + height}
    return rect
end

--- The same with an image, ready to be hit.
function interface.image(...)
    local rect = interface.rect(...)
    rect.sceneObject:AddComponent(Engine.Image)
    step()
    return rect
end

--- Empties the root.
function interface.clear()
    local root = Engine.SceneObject.Find("_UIRoot").transform
    for i = 0, root.childCount - 1 do Engine.Object.Destroy(root:GetChild(i)) end
    step()
end

-- Each takes a finger's number last, or else plays the mouse, and runs the frame that takes it in.
for name, post in pairs({down = "PostPointerDown", move = "PostPointerMove", up = "PostPointerUp"}) do
    interface[name] = function(x, y, finger)
        Engine.Input[post](finger or Engine.Pointer.mouseId, {x = x, y = y})
        step()
    end
end

function interface.click(x, y)
    interface.down(x, y)
    interface.up(x, y)
end

function interface.press(key)
    Engine.Input.PostKey(key, true)
    Engine.Input.PostKey(key, false)
    step()
end

local heard = {}

--- A callback that notes its name and arguments.
function interface.note(name)
    return function(...)
        local words = {name}
        for _, value in ipairs({...}) do
            table.insert(words, type(value) == "number" and string.format("%g", value) or tostring(value))
        end
        table.insert(heard, table.concat(words, " "))
    end
end

--- What has been noted since the last call.
function interface.heard()
    local taken = heard
    heard = {}
    return taken
end

return interface
