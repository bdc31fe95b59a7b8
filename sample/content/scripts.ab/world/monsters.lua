-- The map's monsters. One has an object only while the area of interest has it in the hero's view, and the hero
-- strikes one that is within reach. A real game's server would say where they are and how hard they are hit.

local aoi = VantorClient.AoiManager.GetInstance()

local MONSTER_MASK = 1
-- Half the side of the square that the hero sees.
local SIGHT = 8
local REACH = 2.5
local STRIKE_INTERVAL = 0.7
local GLYPH_SET, NO_HEADER, RISE = 0, -1, 0

--- Has `in_view`, the transforms by id, and `hits`, the count of strikes.
local Monsters = {}
Monsters.__index = Monsters

local function cell_of(thing)
    return math.floor(thing.x), math.floor(thing.z)
end

--- Inside a task. `places` is a list of {x =, z =}; a monster's id is its index.
function Monsters.load(scope, map, hero, places)
    local template = scope:load("role.ab", "slime")
    scope:load("ui/digits.ab", "combat_glyphs") -- The template refers to that bundle, so it must be open.
    local numbers = scope:spawn("stage.ab", "numbers"):GetComponent(VantorClient.GpuFont2d)
    local herd = scope:own(Engine.SceneObject("monsters")).transform
    local in_view = {}

    local function on_enter(_, ids)
        for _, id in ipairs(ids) do
            in_view[id] = Engine.Object.Instantiate(template, herd).transform
            map:put(in_view[id], places[id].x, places[id].z)
            in_view[id]:SetScale(0, 0, 0)
            in_view[id]:DOScale(1, 1, 1, 0.3)
        end
    end
    local function on_leave(_, ids)
        for _, id in ipairs(ids) do
            Engine.Object.Destroy(in_view[id].sceneObject)
            in_view[id] = nil
        end
    end
    aoi:RegisterLuaHandler(on_enter, on_leave)
    scope:defer(function() aoi:Clear() end)

    for id, place in ipairs(places) do
        local x, z = cell_of(place)
        aoi:AddObj(x, z, MONSTER_MASK, id)
    end
    local x, z = cell_of(hero)
    local watcher = aoi:AddWatcher(x, z, SIGHT, SIGHT, MONSTER_MASK)
    local monsters = {hero = hero, watcher = watcher, numbers = numbers, in_view = in_view, hits = 0, rest = 0}
    return setmetatable(monsters, Monsters)
end

function Monsters:hit(x, y, z)
    self.hits, self.rest = self.hits + 1, STRIKE_INTERVAL
    self.hero:strike_at(x, z)
    self.numbers:CreateFont(x, y + 1.3, z, GLYPH_SET, NO_HEADER, -math.random(100, 999), RISE, true)
end

function Monsters:update(dt)
    local hero = self.hero
    aoi:UpdateWatcher(self.watcher, cell_of(hero))
    aoi:Update()

    self.rest = self.rest - dt
    for _, monster in pairs(self.in_view) do
        local x, y, z = monster:GetPosition()
        local dx, dz = hero.x - x, hero.z - z
        monster:SetLookDir(dx, 0, dz)
        if self.rest <= 0 and not hero.path and dx * dx + dz * dz < REACH * REACH then self:hit(x, y, z) end
    end
end

return Monsters
