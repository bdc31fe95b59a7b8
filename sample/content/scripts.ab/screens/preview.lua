-- A map as its maker checks it, without the game: the framework's preview avatar brings its own camera control, and
-- walks by tap or with W, A, S and D.

local Map = require("world.map")
local task = require("lib.task")

local preview = {title = "Map preview", has_scene = true}

local map, avatar

function preview.open(scope)
    map = Map.load(scope, "map/lakeside.ab")
    avatar = scope:spawn("role.ab", "preview_avatar")
    map:enter(avatar)
end

function preview.tour(tour)
    local animator = avatar:GetComponent(Engine.Animator)
    local function is_playing(state) return animator:GetCurrentState() == Engine.Animator.StringToHash(state) end
    local function is_at(goal)
        local x, y, z = avatar:GetPosition()
        return math.abs(x - goal.x) + math.abs(z - goal.z) < 0.5 and math.abs(y - map:height_at(x, z)) < 0.1
    end

    -- The camera starts out looking along -z.
    local GOAL = {x = 102, z = 89}
    task.wait(0.5)
    tour.click(tour.ground_point(map, GOAL))
    tour.expect("the avatar runs", function() return is_playing("run") end)
    tour.expect("the avatar stands", function() return is_playing("idle") end)
    assert(is_at(GOAL), "the avatar is not where the tap was")

    local x, _, z = avatar:GetPosition()
    Engine.Input.PostKey(Engine.Key.S, true)
    tour.expect("the avatar has come back by key", function() return select(3, avatar:GetPosition()) > z + 3 end)
    Engine.Input.PostKey(Engine.Key.S, false)
    tour.expect("the avatar stands again", function() return is_playing("idle") end)
    assert(is_at({x = x, z = select(3, avatar:GetPosition())}), "the key did not move the avatar straight back")
    print("tour: the preview avatar walked")
    tour.screenshot("preview")
end

return preview
