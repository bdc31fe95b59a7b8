local Manager = VantorClient.FrustumCullingManager

local function new_main_camera()
    local object = Engine.SceneObject("camera")
    object.tag = "MainCamera"
    object:AddComponent(Engine.Camera)
    return object.transform
end

test("only changes are reported, and only once the camera has moved", function()
    expect_error("no main camera", Manager.CreateCullingManager, 1, 0)
    local camera = new_main_camera()
    local manager = Manager.CreateCullingManager(1, 50)
    local reports = {}
    manager:RegisterLuaHandler(function(changes) table.insert(reports, changes) end)
    manager:AddEntity(1, -1, -1, 9, 1, 1, 11)
    manager:AddEntity(2, -1, -1, -11, 1, 1, -9)
    manager:AddEntity(3, -99, -99, -99, 99, 99, 99)
    manager:AddEntity(4, -1, -1, 60, 1, 1, 62)
    step(3)
    expect_eq(reports, {})

    for _, yaw in ipairs{1, 2, 180} do
        camera:SetRotation(0, yaw, 0)
        step()
    end
    expect_eq(reports, {{[1] = true, [3] = true}, {[1] = false, [2] = true}})
    expect_eq(Manager.CreateCullingManager(1, 0), manager)

    manager:RegisterLuaHandler(function()
        manager:RemoveAllEntity()
        manager:UnregisterLuaHandler()
        Engine.Object.Destroy(camera)
    end)
    camera:SetRotation(0, 0, 0)
    step(2)
    new_main_camera()
    assert(Engine.Object.IsAlive(Manager.CreateCullingManager(1, 0)))
end)
