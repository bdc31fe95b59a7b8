local content = require("content")

local stages = {content.stage("a", "first", false), content.stage("b", "second", false)}
content.write("cg.ab", {
    out = content.ramp(0, 10),
    back = content.ramp(10, 5),
    first = content.timeline("out"),
    second = content.timeline("back"),
    list = content.object({{type = "DirectorHandler", isPlayOnStart = true,
                            _mList = {{director = "#a"}, {director = "#b", startTime = 0.5}}}}, stages),
    looping = content.object({{type = "DirectorHandler", _mList = {{director = "#a", isLoop = true}, {isLoop = true}}}}, stages),
    cg = content.object({{type = "CGDirector", current = "#a", next = "#b"}}, {content.stage("a", "first"), stages[2]}),
})

local function new_handler(name)
    local root = content.spawn("cg.ab", name)
    local handler, ended = root:GetComponent(VantorClient.DirectorHandler), {}
    handler:AddPlayEndCallback(function(index) table.insert(ended, index) end)
    return handler, ended, root
end

local function playing(root)
    return (root:IsPlayDirectorBy("a") and "a" or "") .. (root:IsPlayDirectorBy("b") and "b" or "")
end

test("a handler plays its entries in turn and reports each end", function()
    local handler, ended, root = new_handler("list")
    local hero = new_transform("hero")
    hero.sceneObject:AddComponent(Engine.Animator)
    step(1, 0)
    handler:AttachToAllDirector("hero", hero)
    expect_eq(logged("=====================> tran : hero"), 2)
    expect_eq({handler:GetCGCount(), handler:IsPlayEnd(0), handler:IsPlayEnd(1)}, {2, false, true})

    handler:SetCurrentSpeed(2)
    step(3, 0.13)
    expect_near(hero.localPosition.x, 7.8)
    step(2, 0.13)
    expect_eq({ended, playing(root), root:Find("a").sceneObject.active}, {{0}, "b", false})
    expect_near(hero.localPosition.x, 10 - 5 * 0.63, nil, "from its start time, at speed 1")
    step(20, 0.13)
    expect_eq({ended, playing(root)}, {{0, 1}, ""})
end)

test("what the end callback plays or stops stands", function()
    local handler, _, root = new_handler("list")
    handler:AddPlayEndCallback(function() handler:StopDirector() end)
    step(55)
    expect_eq(playing(root), "")
    handler:AddPlayEndCallback(function(index) handler:PlayDirector(index) end)
    handler:PlayDirector(0)
    step(55)
    expect_eq(playing(root), "a")
end)

test("a looping entry never ends, and missing entries are refused", function()
    local handler, ended, root = new_handler("looping")
    handler:PlayDirector(0)
    step()
    expect_eq(playing(root), "", "before the start")
    handler:PlayDirector(0)
    step(10, 0.3)
    expect_eq({ended, playing(root)}, {{}, "a"})

    handler:PlayDirector(-1)
    handler:PlayDirector(1)
    handler:ResetDirectorBy(2)
    handler:AttachToDirector(-1, "hero", root)
    expect_eq({playing(root), logged("has no director")}, {"", 3})
end)

test("a cut-scene hands over to its second stage, and can go back", function()
    load_asset("cg.ab", "cg")
    local template = VantorClient.AssetManager.GetInstance():GetCGDirector("cg.ab", "cg")
    local root = Engine.Object.Instantiate(template).transform
    root:PlayCG()
    expect_eq({playing(root), logged("Play CG 1"), logged("Play CG 2")}, {"a", 1, 1})
    step(5, 0.3)
    expect_eq(playing(root), "b")
    root:StopDirector("b")
    root:PlayCG()
    expect_eq({playing(root), logged("Play CG 2")}, {"b", 1})

    root:ReplayCG()
    expect_eq(playing(root), "a")
    step(5, 0.3)
    expect_eq(playing(root), "b")
    root:StopCG()
    expect_eq({playing(root), root:Find("a").sceneObject.active}, {"", true})
end)
