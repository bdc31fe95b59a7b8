-- Builds the map that a bundle's MapDesc describes, with the camera and the light that show it.

local manager = VantorClient.AssetManager.GetInstance()
local ui = VantorClient.UIManager.GetInstance()

-- The groups of elements in the order they are placed, and the layer that each goes on.
local ELEMENT_GROUPS = {
    {"terrain_root", 9}, {"big", 12}, {"middle", 13}, {"grasses", 0}, {"water", 4}, {"light", 0},
}
local GROUND_MASK = 1 << 16
-- How far from a tapped point the nearest walkable ground may be.
local REACH = 10
-- The framework sets the sizes at which levels of detail give way; this keeps the finest for longer.
local LOD_BIAS = 2

--- Has `desc`, `camera`, `light`, and `root`, below which each of its groups has a child.
local Map = {}
Map.__index = Map

local function add_node(parent, name, layer)
    local node = Engine.SceneObject(name)
    node.layer = layer or 0
    node.transform:SetParent(parent)
    return node.transform
end

local function apply_environment(map, scope)
    local desc = map.desc
    Engine.QualitySettings.lodBias = LOD_BIAS
    desc:ApplyRenderSettings()
    desc:ApplyMainDirLight(map.light)
    desc:ApplyLightMap()
    desc:ApplyCamera(map.camera)
    desc:ApplyWeather(map.camera)
    desc:SetWeatherEnabled(map.camera, false)

    -- The interface is drawn last, and must now leave what is behind it.
    ui:GetCamera().clearFlags = Engine.ClearFlags.Depth
    scope:defer(function()
        ui:GetCamera().clearFlags = Engine.ClearFlags.SolidColor
        desc:ResetLightMap()
    end)
end

local function place_elements(desc, root)
    desc:InitStaticList()
    for _, group in ipairs(ELEMENT_GROUPS) do
        local name, layer = table.unpack(group)
        local parent = add_node(root, name, layer)
        for index = 0, desc:GetMapElementNum(name) - 1 do desc:LoadMapElement(name, index, parent, true) end
    end
    desc:BindStaticBatches(root.sceneObject)
    desc:ClearStaticList()
end

local function add_ground(desc, root, scope)
    for index = 0, desc:GetMapColliderNum("navigation") - 1 do
        desc:ApplyMapCollider("navigation", index, add_node(root, "collider"))
    end
    local id = Engine.NavMesh.AddNavMeshData(manager:GetNavMeshData(desc:GetNavigationInfo()))
    scope:defer(function() Engine.NavMesh.RemoveNavMeshData(id) end)
end

--- Inside a task. All of the map goes when the scope closes.
function Map.load(scope, bundle)
    local desc = scope:load(bundle, "map_desc")
    local addresses = desc:GetAssetList()
    table.insert(addresses, {"stage.ab", "stage"})
    table.insert(addresses, {"stage.ab", "shadow_camera"})
    scope:load_all(addresses)

    local root = scope:spawn("stage.ab", "stage")
    local map = setmetatable({
        desc = desc,
        root = root,
        camera = root:Find("camera"):GetComponent(Engine.Camera),
        light = root:Find("main_light"):GetComponent(Engine.Light),
        shadows = scope:spawn("stage.ab", "shadow_camera").sceneObject,
    }, Map)
    apply_environment(map, scope) -- First, since the grass needs the camera.
    place_elements(desc, root)
    add_ground(desc, root, scope)
    local timelines = add_node(root, "timeline")
    for index = 0, desc:GetMapTimelineNum("timeline") - 1 do desc:LoadMapTimeline("timeline", index, timelines) end
    map.shadows:SetDepthCameraLight(map.light)
    return map
end

function Map:height_at(x, z)
    return self.root:GetHeightByRaycast(x, z, GROUND_MASK)
end

--- Stands the transform on the ground.
function Map:put(transform, x, z)
    transform:SetPosition(x, self:height_at(x, z), z)
end

--- Stands the player's role at the map's starting point. Shadows are drawn around it from now on.
function Map:enter(role)
    local x, _, z = self.desc:GetBornPoint()
    self:put(role, x, z)
    self.shadows:SetDepthCameraFollowObj(role.sceneObject)
end

--- The x and z of the ground that is seen at a point of the screen; nothing for the sky.
function Map:pick(screen_x, screen_y)
    local origin, direction = self.camera:ScreenPointToRay({x = screen_x, y = screen_y})
    local hit = Engine.Physics.Raycast(origin, direction, self.camera.farClipPlane, GROUND_MASK)
    if hit then return hit.point.x, hit.point.z end
end

--- The corners of the way, as near to the goal as it gets; nil if there is none. The navigation mesh is flat, at
--- height 0, and the colliders give the height.
function Map:find_path(from_x, from_z, to_x, to_z)
    local areas = Engine.NavMesh.AllAreas
    local is_near, x, z = Engine.NavMesh.SamplePosition(to_x, to_z, REACH, areas)
    if not is_near then return nil end
    local _, corners = Engine.NavMesh.CalculatePath(from_x, 0, from_z, x, 0, z, areas)
    return corners
end

return Map
