-- The player's character: it runs along paths, and strikes.

local SPEED = 5
local FADE = 0.12
local IDLE = Engine.Animator.StringToHash("idle")
local RUN = Engine.Animator.StringToHash("run")
local STRIKE = Engine.Animator.StringToHash("strike")

--- Has `transform`, `x` and `z`, and while it runs `path`, the corners that are still to come.
local Hero = {}
Hero.__index = Hero

--- Inside a task.
function Hero.load(scope, map)
    local transform = scope:spawn("role.ab", "hero")
    map:enter(transform)
    local x, _, z = transform:GetPosition()
    return setmetatable({map = map, transform = transform, x = x, z = z}, Hero)
end

function Hero:run_to(x, z)
    local path = self.map:find_path(self.x, self.z, x, z)
    if not path then return end
    if not self.path then self.transform:PlayAnimation(RUN, 1, FADE) end
    self.path = path
end

function Hero:stop()
    self.path = nil
    self.transform:PlayAnimation(IDLE, 1, FADE)
end

function Hero:strike_at(x, z)
    self.transform:SetLookDir(x - self.x, 0, z - self.z)
    self.transform:ReplayAnimation(STRIKE, 1, FADE)
end

function Hero:update(dt)
    if not self.path then return end
    local stride = SPEED * dt
    while self.path[1] do
        local dx, dz = self.path[1].x - self.x, self.path[1].z - self.z
        local length = math.sqrt(dx * dx + dz * dz)
        if length > stride then
            self.x, self.z = self.x + dx * stride / length, self.z + dz * stride / length
            self.transform:SetLookDir(dx, 0, dz)
            break
        end
        self.x, self.z, stride = self.x + dx, self.z + dz, stride - length
        table.remove(self.path, 1)
    end
    self.map:put(self.transform, self.x, self.z)
    if not self.path[1] then self:stop() end
end

return Hero
