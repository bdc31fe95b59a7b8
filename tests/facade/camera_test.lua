local function new_camera(x, y, z)
    local camera = Engine.SceneObject("camera"):AddComponent(Engine.Camera)
    camera.transform.position = {x = x or 0, y = y or 0, z = z or 0}
    return camera
end

local function new_rect(x, y, z, size)
    local rect = Engine.SceneObject("panel"):AddComponent(Engine.RectTransform)
    rect.sizeDelta = {x = size, y = size}
    rect.position = {x = x, y = y, z = z}
    return rect
end

local width, height = Engine.Screen.width, Engine.Screen.height

test("points go between the world, the screen and a rectangle", function()
    local camera = new_camera(1, 2, -10)
    camera.fieldOfView = 90
    expect_near({camera:WorldToScreenPos(1, 7, 0)}, {width / 2, height * 0.75}, 0.01)
    expect_near({camera:ScreenToWorldPos(width / 2, height)}, {1, 2.3})
    expect_near({camera:ScreenToUIPos(new_rect(0, 1, 0, 1), width / 2, height * 0.75)}, {1, 6}, 0.01)
    expect_eq({camera:ScreenToUIPos(new_rect(0, 0, -20, 1), 5, 5)}, {0, 0}, "behind the camera")
    expect_near(camera:GetSceneUIDistance(0.5), height / 4, 0.01)

    local overlay = new_rect(100, 100, 0, 40)
    expect_eq({camera:IsTouchInsideUI(overlay, 115, 90), camera:IsTouchInsideUI(overlay, 125, 90)}, {true, false})
end)

test("a stick's push becomes a direction on the ground", function()
    local camera = new_camera()
    for _, case in ipairs {
        {pitch = 60, yaw = 90, push = {0, 0.2}, moves = {1, 0}},
        {pitch = 0, yaw = 180, push = {3, 4}, moves = {-0.6, -0.8}},
        {pitch = 90, yaw = 0, push = {0, 1}, moves = {0, 0}},
        {pitch = 90, yaw = 0, push = {1, 0}, moves = {1, 0}},
        {pitch = 0, yaw = 0, push = {0, 0}, moves = {0, 0}},
    } do
        camera.transform.eulerAngles = {x = case.pitch, y = case.yaw, z = 0}
        expect_near({camera:CameraToWorldDir2D(table.unpack(case.push))}, case.moves)
    end
end)

test("a post effect calls scripts around its camera, which may drop it meanwhile", function()
    expect_eq(new_transform("no camera"):EnablePostEffect(), nil)
    local eye, heard = new_camera().transform, {}
    local effect = eye:EnablePostEffect()
    expect_eq(eye:EnablePostEffect(), effect)
    effect:SetOnPreRenderDelegate(function()
        effect:SetOnPreRenderDelegate(nil)
        table.insert(heard, "before")
    end)
    effect:SetOnPostRenderDelegate(function()
        table.insert(heard, "after")
        if #heard == 3 then eye:DisablePostEffect() end
    end)
    step(4)
    expect_eq(heard, {"before", "after", "after"})
end)

test("post-processing keeps its settings and switches", function()
    local eye = new_camera().transform
    eye.sceneObject.layer = 12
    eye:AddPostProcess("missing.ab", "profile")
    local volume = eye.sceneObject:GetComponent(Engine.PostProcessVolume)
    local layer = eye.sceneObject:GetComponent(Engine.PostProcessLayer)
    expect_eq({volume.isGlobal, volume.weight, layer.volumeLayer, layer.volumeTrigger}, {true, 1, 4096, eye})
    eye:AdddPostProcessLayer(256)
    expect_eq(layer.volumeLayer, 256)

    local root = new_transform("root")
    eye:SetParent(root, false)
    eye.sceneObject:SetActive(false)
    for _, case in ipairs {
        {eye, "SetCameraQuality", 2, {false, false}},
        {eye, "EnablePostProcessLayer", true, {false, true}},
        {root, "EnablePostProcess", true, {false, true}},
        {root, "EnablePostProcessVolumesIn", true, {true, true}},
        {root, "EnablePostProcessIn", false, {false, false}},
        {eye, "EnablePostProcessVolume", true, {true, false}},
        {eye, "SetCameraQuality", 1, {true, true}},
    } do
        local receiver, name, argument, enabled = table.unpack(case)
        receiver[name](receiver, argument)
        expect_eq({volume.enabled, layer.enabled}, enabled, name)
    end
end)

test("scripts reach the shader tier, the fog and the clock", function()
    local object = new_camera().sceneObject
    local level = object:AddComponent(VantorClient.ShaderLevelCtrl)
    level:SetQuality(1)
    expect_eq({level:GetQualityLevel(), Engine.Shader.IsKeywordEnabled("MID_LEVEL")}, {400, true})

    object.transform:AddCameraGlobalFog()
    local fog = object:GetComponent(VantorClient.MokriGlobalFog)
    fog.m_FogHeight = 4
    step()
    expect_eq({fog.m_FogHeight, fog.m_UseHeightFog, fog.enabled, logged("Missing shader")}, {4, true, false, 1})

    VantorClient.RenderSettingsUtility.SetFogDistance(5, 60)
    expect_eq({Engine.RenderSettings.fogStartDistance, Engine.RenderSettings.fogEndDistance}, {5, 60})

    local before = Engine.Shader.GetGlobalFloat("_EngineTime")
    step(1, 0.25)
    expect_near(Engine.Shader.GetGlobalFloat("_EngineTime") - before, 0.25)
end)

test("a swipe turns the orbit camera, if there is one", function()
    local eye = new_camera().transform
    eye:OnCameraSwipe(1, 0)
    local orbit = eye.sceneObject:AddComponent(VantorClient.CameraFollow)
    local _, yaw = orbit:GetAngle()
    eye:OnCameraSwipe(1, 0)
    expect_eq(select(2, orbit:GetAngle()) > yaw, true)
end)
