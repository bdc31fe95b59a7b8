-- display: 32x32
local RED, GREEN = {r = 1, g = 0, b = 0, a = 1}, {r = 0, g = 1, b = 0, a = 1}

test("a script builds a scene, renders it into a texture and reads it back", function()
    local camera = Engine.SceneObject("eye"):AddComponent(Engine.Camera)
    camera.transform.position = {x = 0, y = 0, z = -2}
    camera.backgroundColor = GREEN
    camera.targetTexture = Engine.RenderTexture(16, 16, 16)
    expect_eq(Engine.Camera.main, nil)
    camera.sceneObject.tag = "MainCamera"
    expect_eq(Engine.Camera.main, camera)

    local paint = Engine.Texture2D(1, 1)
    paint:SetPixel(0, 0, RED)
    local renderer = Engine.SceneObject.CreatePrimitive(Engine.Primitive.Cube):GetComponent(Engine.Renderer)
    renderer.material = Engine.Material(Engine.Shader.Find("Unlit"))
    renderer.material.mainTexture = paint
    camera:Render()

    local copy = Engine.Texture2D(1, 1)
    copy:ReadPixels(camera.targetTexture)
    copy = Engine.Texture2D.Decode(copy:EncodeToPNG())
    expect_eq({copy:GetPixel(8, 8), copy:GetPixel(0, 0)}, {RED, GREEN})
end)

test("a property goes by its name or its number", function()
    local material = Engine.Material(Engine.Shader.Find("Lit"))
    material:SetFloat(Engine.Shader.PropertyId("_Cutoff"), 0.5)
    expect_eq(Engine.Material(material):GetFloat("_Cutoff"), 0.5)
    Engine.Shader.SetGlobalColor("_Tint", RED)
    expect_eq(Engine.Shader.GetGlobalVector("_Tint"), {x = 1, y = 0, z = 0, w = 1})
    expect_eq(Engine.Shader.GetGlobalFloat(-7), 0)
end)

test("senseless settings are refused or draw nothing", function()
    expect_error("outside 1 to 8192", Engine.Texture2D, 0, 1 << 30)
    expect_error("no built-in asset", Engine.SceneObject.CreatePrimitive, 99)
    local camera = Engine.Camera.main
    for _, value in ipairs({0, -1, math.huge}) do
        camera.fieldOfView, camera.nearClipPlane, camera.farClipPlane = value, value, value
        camera.clearFlags = 99
        camera:ScreenPointToRay({x = value, y = value})
        step()
    end
end)
