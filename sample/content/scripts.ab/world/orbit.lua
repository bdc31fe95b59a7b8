-- The orbit camera, and what the player's pointer does on the bare scene: a drag looks round, a tap picks a point.

-- Pixels that a pointer may slip and still be tapping, on a screen of the design's height.
local SLIP = 12
local DESIGN_HEIGHT = 750
local WHEEL_ZOOM = 40

local orbit = {}

--- Returns the camera's CameraFollow.
function orbit.follow(camera, target)
    local follow = VantorClient.CameraFollow.Bind(camera.sceneObject)
    follow.Target = target
    follow:SetTagetOffset(0, 1.9, 0)
    follow.MinPitchAngle, follow.Distance, follow.MaxDistance = 6, 8, 14
    follow:ChangeAngleBy(9, -3)
    return follow
end

--- `mask` is the transform of a SceneTouchMask; `on_tap(x, y)` gets screen points.
function orbit.listen(follow, mask, on_tap)
    local touch = mask:GetComponent(VantorClient.SceneTouchMask)
    local last_x, last_y, travel
    function touch.onDownHandler(x, y)
        last_x, last_y, travel = x, y, 0
    end
    function touch.onDragHandler(x, y)
        local scale = DESIGN_HEIGHT / Engine.Screen.height
        local dx, dy = (x - last_x) * scale, (y - last_y) * scale
        last_x, last_y, travel = x, y, travel + math.abs(dx) + math.abs(dy)
        follow:Swipe(dx / 2, dy / 2)
    end
    function touch.onClickHandler(x, y)
        if travel < SLIP then on_tap(x, y) end
    end
end

--- Once a frame. The camera reads pinches by itself.
function orbit.zoom_by_wheel(follow)
    if Engine.Input.wheel ~= 0 then follow:Pinch(Engine.Input.wheel * WHEEL_ZOOM) end
end

return orbit
