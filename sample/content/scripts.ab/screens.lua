-- Shows one screen at a time. A screen is a module in screens/ that returns a table with:
--
--     title          its name in the menu and the header
--     open(scope)    runs in a task; whatever it loads or makes through the scope goes when the screen is left
--     update(dt)     optional: every frame while it is shown
--     tour(tour)     optional: what the scripted tour does on it
--     has_scene      true if it draws a scene of its own, in place of the backdrop

local Scope = require("lib.scope")
local task = require("lib.task")

local screens = {}

--- The modules that the first screen offers, from the top.
screens.menu = {
    "lakeside",
    "preview",
    "widgets",
    "about",
}

--- The name of the screen that is shown; nil while one is opening.
screens.current = nil
--- The header's view, on every screen but the first.
screens.header = nil

local scope, shown, is_opening

function screens.get(name)
    return require("screens." .. name)
end

local function add_backdrop(into)
    local picture = into:view("ui/backdrop.ab", "backdrop_desc").root
    local canvas, size = picture.parent.rect, picture.rect
    local cover = math.max(canvas.width / size.width, canvas.height / size.height)
    picture.localScale = {x = cover, y = cover, z = 1}
end

local function add_header(into, title)
    local header = into:view("ui/common.ab", "header_desc")
    header.title:SetText(title)
    header.back:AddClickEventListener(function() screens.go("home") end)
    return header
end

local function build(name, into)
    local screen = screens.get(name)
    if not screen.has_scene then add_backdrop(into) end
    screen.open(into)
    screens.header = name ~= "home" and add_header(into, screen.title) or nil
    return screen
end

--- Leaves no screen shown.
function screens.close()
    if scope then scope:close() end
    scope, shown, screens.current = nil, nil, nil
end

--- Inside a task. The old screen goes only when the new one is there, and stays if that fails.
function screens.show(name)
    if is_opening then return end
    local previous, opened = screens.current, Scope.new()
    is_opening, screens.current = true, nil
    local ok, result = xpcall(build, debug.traceback, name, opened)
    is_opening = false
    if not ok then
        opened:close()
        screens.current = previous
        error(result, 0)
    end
    screens.close()
    scope, shown, screens.current = opened, result, name
end

--- The same from anywhere, such as a button.
function screens.go(name)
    task.start(function() screens.show(name) end)
end

function screens.update(dt)
    if shown and shown.update then shown.update(dt) end
end

return screens
