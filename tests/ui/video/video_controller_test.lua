local content = require("content")
local packaged = Engine.Application.packagedPath

Test.WriteFile("packaged/video/intro.mp4", Test.MakeFilm(0.5))
Test.WriteFile("packaged/video/broken.mp4", tostring(Test.MakeFilm(0.5)):sub(1, 500))
content.write("default.ab", {empty_tex = {type = "Texture2D"}})

local function new_controller(with_image)
    local root = new_transform("video")
    if with_image then new_transform("image", root) end
    root.sceneObject:SetActive(false)
    local controller, ends = root.sceneObject:AddComponent(VantorClient.VideoController), {count = 0}
    controller:SetPlayEndHandler(function() ends.count = ends.count + 1 end)
    return controller, ends
end

test("without its child or default texture it says so and plays", function()
    for with_image, complaint in pairs({[false] = 'no child "image"', [true] = "no default texture"}) do
        local controller, ends = new_controller(with_image)
        controller:PlayWithName("intro", false, true)
        step(30)
        expect_eq({logged(complaint), ends.count}, {1, 1})
    end
end)

test("a film asked for before the start plays to its end and calls back once", function()
    local empty = load_asset("default.ab", "empty_tex")
    local controller, ends = new_controller(true)
    controller:PlayWithName("intro", false, true)
    expect_eq({logged("================> video path : " .. packaged .. "/video/intro.mp4"), controller:GetVideoPlaying()}, {1, false})
    step(10)
    local display = controller.transform:Find("image"):GetComponent(Engine.RawImage)
    expect_eq({controller:GetVideoPlaying(), display.texture.width}, {true, 64})

    controller:Pause()
    step(50)
    expect_eq({controller:GetVideoPlaying(), ends.count}, {false, 0})
    controller:Play()
    step(100)
    expect_eq({controller:GetVideoPlaying(), ends.count}, {false, 1})
    controller:Stop()
    step()
    expect_eq(display.texture, empty)
end)

test("the end handler may start the next film, and a loop never ends", function()
    local controller = new_controller(true)
    local ends = 0
    controller:SetPlayEndHandler(function()
        ends = ends + 1
        controller:PlayWithName("intro", true, true)
    end)
    controller:PlayWithName("intro", false, true)
    step(200)
    expect_eq({controller:GetVideoPlaying(), ends}, {true, 1})
end)

test("a damaged film is logged and does not call back", function()
    local controller, ends = new_controller(true)
    controller:PlayWithName("broken", false, true)
    step(50)
    expect_eq({logged("==============> Video Play Error : ========> Movie Error : LoadFailed"), ends.count}, {1, 0})
    controller:PlayWithName("intro", false, false)
    expect_eq(logged("path : " .. VantorClient.AssetPathCache.GetInstance():GetBundlePath("video/intro.mp4")), 1)
end)
