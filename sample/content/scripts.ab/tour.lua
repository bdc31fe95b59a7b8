-- Plays the game as a player would, through the real input, saves screenshots and quits. "Tour" in the configuration
-- turns it on. Every screen of the menu is visited, and photographed unless it has a tour function of its own.

local screens = require("screens")
local task = require("lib.task")

local MOUSE = Engine.Pointer.mouseId
-- Real seconds, so that a slow machine only makes the tour slower.
local PATIENCE = VantorClient.GameConfig.GetClientConfigInt("TourPatience", 120)

local tour = {}

local shots = 0

--- Waits until `done`, and fails the tour if that does not come.
function tour.expect(what, done)
    local deadline = Engine.Time.realTime + PATIENCE
    task.wait_until(function() return done() or Engine.Time.realTime > deadline end)
    if not done() then error("waited in vain until " .. what, 2) end
end

--- Saves the next frame in screenshots/ in the writable folder.
function tour.screenshot(name)
    task.next_frame()
    task.next_frame()
    shots = shots + 1
    local folder = Engine.Application.savePath .. "/screenshots"
    VantorClient.GameTool.CreateDirectory(folder)
    local picture = Engine.Screen.Capture()
    VantorClient.GameTool.WriteImage(("%s/tour-%02d-%s.png"):format(folder, shots, name), picture:EncodeToPNG())
    Engine.Object.Destroy(picture)
end

--- The middle of a rectangle of the interface, in screen pixels. A screen point is returned as it is.
function tour.point(target)
    if type(target) == "table" then return target end
    local corners = target:GetWorldCorners()
    local low, high = corners[1], corners[3]
    local middle = {x = (low.x + high.x) / 2, y = (low.y + high.y) / 2, z = low.z}
    local point = VantorClient.UIManager.GetInstance():GetCamera():WorldToScreenPoint(middle)
    return {x = point.x, y = point.y}
end

--- Where the ground at a place's x and z is seen on the screen.
function tour.ground_point(map, place)
    local point = map.camera:WorldToScreenPoint({x = place.x, y = map:height_at(place.x, place.z), z = place.z})
    return {x = point.x, y = point.y}
end

local function post(event, point)
    event(MOUSE, point)
    task.next_frame()
end

function tour.click(target)
    task.next_frame() -- What has just been built is laid out at the end of the frame.
    local point = tour.point(target)
    post(Engine.Input.PostPointerDown, point)
    post(Engine.Input.PostPointerUp, point)
    task.next_frame()
end

function tour.drag(from, to)
    local STEPS = 5
    from, to = tour.point(from), tour.point(to)
    post(Engine.Input.PostPointerDown, from)
    for step = 1, STEPS do
        local share = step / STEPS
        post(Engine.Input.PostPointerMove, {x = from.x + (to.x - from.x) * share, y = from.y + (to.y - from.y) * share})
    end
    post(Engine.Input.PostPointerUp, to)
end

local function go(button, name)
    tour.click(button)
    tour.expect("the screen " .. name .. " is shown", function() return screens.current == name end)
end

local function visit_all()
    tour.expect("the splash is over", function() return not Engine.SceneObject.Find("img_fg") end)
    local home = screens.get("home")
    home.tour(tour)
    for _, name in ipairs(screens.menu) do
        go(home.entries[name], name)
        local screen = screens.get(name)
        if screen.tour then screen.tour(tour) else tour.screenshot(name) end
        go(screens.header.back, "home")
    end
end

--- Inside a task. Its last line of output is "tour: finished" if nothing went wrong.
function tour.run()
    local failure
    function __G__TRACKBACK__(message) failure = failure or message end
    xpcall(visit_all, function(message) __G__TRACKBACK__(debug.traceback(message)) end)
    print(failure and "tour: failed: " .. failure or "tour: finished")
    Engine.Application.Quit()
end

return tour
