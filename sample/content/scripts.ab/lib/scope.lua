-- Owns what a screen loads and makes, so that closing the screen leaves nothing behind.

local assets = require("lib.assets")
local task = require("lib.task")

local ui = VantorClient.UIManager.GetInstance()

local Scope = {}
Scope.__index = Scope

function Scope.new()
    return setmetatable({cleanups = {}}, Scope)
end

--- `cleanup` runs when the scope closes, before those that were deferred earlier.
function Scope:defer(cleanup)
    table.insert(self.cleanups, cleanup)
end

--- Returns the object, which is destroyed when the scope closes.
function Scope:own(object)
    self:defer(function()
        if Engine.Object.IsAlive(object) then Engine.Object.Destroy(object) end
    end)
    return object
end

--- Inside a task. Returns the asset.
function Scope:load(bundle, name)
    local asset, request = assets.load(bundle, name)
    self:defer(function() assets.release(request) end)
    return asset or error(("cannot load %s:%s"):format(bundle, name))
end

--- Inside a task. Loads a list of {bundle, name} side by side.
function Scope:load_all(addresses)
    local left, failure = #addresses, nil
    for _, address in ipairs(addresses) do
        task.start(function()
            local ok, result = pcall(self.load, self, table.unpack(address))
            left, failure = left - 1, failure or not ok and result
        end)
    end
    task.wait_until(function() return left == 0 end)
    if failure then error(failure, 0) end
end

--- Inside a task. Returns the transform of a new copy of an object template.
function Scope:spawn(bundle, name)
    return self:own(Engine.Object.Instantiate(self:load(bundle, name))).transform
end

--- Inside a task. Builds a layout on top of the interface. The table that it returns has the layout's transform as
--- `root`, and each child that the descriptor lists under its name.
function Scope:view(bundle, name)
    local layout = self:load(bundle, name)
    for _, atlas in ipairs(layout:GetDependBundleList()) do self:load(atlas, "ui_atlas_desc") end
    local root = self:own(layout:CreateUIObj())
    ui:AddToUIRoot(root)
    return setmetatable({root = root}, {__index = function(view, child)
        local path = layout:GetTransformPath(child) or error(("%s lists no child %s"):format(name, child), 2)
        view[child] = root:Find(path)
        return rawget(view, child)
    end})
end

function Scope:close()
    while #self.cleanups > 0 do table.remove(self.cleanups)() end
end

return Scope
