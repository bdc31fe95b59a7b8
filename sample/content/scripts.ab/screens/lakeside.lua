-- The game proper: a map, a hero under the orbit camera, monsters, weather and a cut-scene.

local Hero = require("world.hero")
local Map = require("world.map")
local Monsters = require("world.monsters")
local orbit = require("world.orbit")
local task = require("lib.task")
local weather = require("world.weather")

local MONSTER_PLACES = {{x = 101.5, z = 103.5}, {x = 95, z = 108}, {x = 108, z = 101.9}}

local lakeside = {title = "Lakeside", has_scene = true}

local map, hero, monsters, follow, hud

local function light_beacon()
    local directors = map.root:Find("timeline/beacon"):GetComponent(VantorClient.DirectorHandler)
    local function take_camera(is_taken)
        follow.StopCameraUpdate = is_taken
        hud.root:SetVisible(not is_taken)
    end
    take_camera(true)
    hero:stop()
    directors:AttachToDirector(0, "camera", map.camera.transform)
    directors:AddPlayEndCallback(function() take_camera(false) end)
    directors:PlayDirector(0)
end

function lakeside.open(scope)
    map = Map.load(scope, "map/lakeside.ab")
    hero = Hero.load(scope, map)
    follow = orbit.follow(map.camera, hero.transform)
    monsters = Monsters.load(scope, map, hero, MONSTER_PLACES)
    weather.set_raining(map, false)

    hud = scope:view("ui/lakeside.ab", "hud_desc")
    hud.weather:AddClickEventListener(function() weather.set_raining(map, not map.is_raining) end)
    hud.beacon:AddClickEventListener(light_beacon)
    orbit.listen(follow, hud.touch, function(screen_x, screen_y)
        local x, z = map:pick(screen_x, screen_y)
        if x then hero:run_to(x, z) end
    end)
end

function lakeside.update(dt)
    orbit.zoom_by_wheel(follow)
    hero:update(dt)
    monsters:update(dt)
end

function lakeside.tour(tour)
    local GOAL = {x = 99.6, z = 102.4}
    assert(not next(monsters.in_view), "a monster is in view from the start")
    tour.click(tour.ground_point(map, GOAL))
    assert(hero.path, "the tap found no path")
    tour.expect("a monster enters the view", function() return monsters.in_view[1] end)
    print("tour: a monster entered the view")
    tour.screenshot("walk")
    tour.expect("the hero arrives", function() return not hero.path end)
    assert(math.abs(hero.x - GOAL.x) + math.abs(hero.z - GOAL.z) < 0.5, "the hero is not where the tap was")
    print("tour: the hero arrived")

    tour.expect("the hero has struck twice", function() return monsters.hits == 2 end)
    task.wait(0.1)
    assert(Engine.SceneObject.Find("Font2d"), "no combat number is shown")
    print("tour: combat numbers are shown")
    tour.screenshot("lakeside")

    tour.click(hud.weather)
    local width, height = Engine.Screen.width, Engine.Screen.height
    tour.drag({x = width * 0.6, y = height * 0.6}, {x = width * 0.53, y = height * 0.55})
    assert(select(2, follow:GetAngle()) < 0 and not hero.path, "the drag did not just turn the camera")
    tour.screenshot("rain")
    tour.click(hud.weather)

    tour.click(hud.beacon)
    task.wait(2.8)
    tour.screenshot("cut-scene")
    tour.expect("the cut-scene ends", function() return not follow.StopCameraUpdate end)
    print("tour: the cut-scene ended")
end

return lakeside
