local content = require("content")
local hash = Engine.Animator.StringToHash

content.write("show.ab", {
    idle = content.ramp(0, 0, 1, true),
    run = content.ramp(100, 200, 2),
    wave = content.ramp(7, 7),
    moves = content.controller({"idle", "run"}, {"blank", "wave"}),
    blank = {type = "AnimationClip"},
    hero = content.object{{type = "Animator", controller = "moves"}},
    scene = content.timeline("run"),
    theatre = content.object({}, {content.stage("off", "scene", false), {name = "hall", children = {content.stage("on", "scene")}}}),
    ["bell.wav"] = Test.MakeWav(0.25),
    ["film.mp4"] = Test.MakeFilm(0.5),
})

test("without their components the operations do nothing", function()
    local bare = new_transform("bare")
    local cases = {
        {"PlayAnimation", {1, 1, 1}}, {"ReplayAnimation", {1, 1, 1}}, {"PlayAnimationTo", {1, 0}},
        {"SetAnimatorValueInt", {1, 1, 1}}, {"SetAnimSpeed", {1}}, {"SetKeepStateOnDisable", {true}},
        {"SetAlwaysAnimate", {true}}, {"IsAnimationEnd", {}, false}, {"GetAnimDuration", {"run"}, 0},
        {"PlayDirector", {"a"}}, {"StopDirector", {"a"}}, {"SetDirectorMode", {1}}, {"AttachToDirector", {"a", bare}},
        {"IsPlayDirectorBy", {"a"}, false}, {"PlayCG", {}}, {"ReplayCG", {}}, {"StopCG", {}},
        {"PlayAudio", {"show.ab", "bell", 0, true}}, {"StopAudio", {}}, {"GetAudioClipLength", {}, 0},
        {"SetAudioVolume", {1}}, {"PlayVideo", {"film.mp4"}},
    }
    for _, case in ipairs(cases) do expect_eq({bare[case[1]](bare, table.unpack(case[2]))}, {case[3]}, case[1]) end
    expect_eq({#bare.sceneObject:GetComponentsInChildren(Engine.Component), logged("")}, {1, 0})
end)

test("states are played by their hashes", function()
    local hero = content.spawn("show.ab", "hero")
    step(51)
    expect_eq(hero:IsAnimationEnd(), true, "a loop after its first pass")
    hero:PlayAnimation(hash("run"), 2, -1)
    expect_eq(hero:IsAnimationEnd(), false)
    step(1, 0.25)
    expect_near(hero.localPosition.x, 125)
    hero:ReplayAnimation(hash("run"), 1, 1)
    step(1, 0.5)
    expect_near(hero.localPosition.x, (150 + 125) / 2)
    hero:PlayAnimationTo(hash("run"), 0.9)
    step(10)
    expect_eq({hero.localPosition.x, hero:IsAnimationEnd()}, {200, true})

    hero:ReplayAnimation(hash("wave"), 1, 0)
    step()
    expect_eq(hero.localPosition.x, 200, "not on the base layer")
    hero:PlayAnimation(hash("wave"), 1, 0)
    step()
    expect_eq(hero.localPosition.x, 7)
    expect_eq({hero:GetAnimDuration("run"), hero:GetAnimDuration("Run")}, {2, 0})
end)

test("an animator's settings", function()
    local hero = content.spawn("show.ab", "hero")
    local animator = hero:GetComponent(Engine.Animator)
    hero:SetAnimatorValueInt(hash("mood"), 4, 0.5)
    hero:SetKeepStateOnDisable(true)
    hero:SetAlwaysAnimate(false)
    expect_eq({animator:GetInteger(hash("mood")), animator.speed, animator.keepStateOnDisable, animator.culling}, {4, 0.5, true, 2})
    hero:SetAnimSpeed(3)
    hero:SetAlwaysAnimate(true)
    expect_eq({animator.speed, animator.culling}, {3, 0})
end)

test("directors are played by path, stopped by name and bound in the active subtree", function()
    local theatre, hero = content.spawn("show.ab", "theatre"), content.spawn("show.ab", "hero")
    local director = theatre:Find("hall/on"):GetComponent(Engine.TimelineDirector)
    theatre:AttachToDirector("hero", nil)
    theatre:AttachToDirector("hero", new_transform("extra"))
    expect_eq({logged("=====================> tran : "), director:GetBinding("hero")}, {1})
    theatre:AttachToDirector("hero", hero)

    theatre:PlayDirector("on")
    expect_eq(director.isPlaying, false)
    theatre:PlayDirector("hall/on")
    step(1, 0.5)
    expect_near(hero.localPosition.x, 125, nil, "the timeline overrules the animator")
    theatre:StopDirector("hall/on")
    expect_eq(theatre:IsPlayDirectorBy("hall/on"), true)
    theatre:StopDirector("on")
    expect_eq({theatre:IsPlayDirectorBy("hall/on"), director.time}, {false, 0})

    for _, case in ipairs({{1, 1}, {0, 0}, {2, 2}, {3, 0}, {1, 1}, {-1, 0}}) do
        director.transform:SetDirectorMode(case[1])
        expect_eq(director.wrapMode, case[2])
    end
end)

test("audio comes from loaded bundles", function()
    local speaker = new_transform("speaker")
    local source = speaker.sceneObject:AddComponent(Engine.AudioSource)
    load_asset("show.ab", "bell")
    speaker:PlayAudio("show.ab", "bell", 0.5, true)
    speaker:SetAudioVolume(0.5)
    speaker:PlayAudio("show.ab", "unloaded", 0, false)
    step(1, 0.4)
    expect_eq(source.time, 0)
    step(2, 0.25)
    expect_near({source.isPlaying, source.time, source.volume, speaker:GetAudioClipLength()}, {true, 0.15, 0.5, 0.25})
    speaker:StopAudio()
    expect_eq({source.isPlaying, speaker:GetAudioClipLength(), logged("")}, {false, 0, 0})
end)

test("a video is played from its address", function()
    local screen = new_transform("screen")
    local player = screen.sceneObject:AddComponent(Engine.VideoPlayer)
    screen:PlayVideo("file://" .. Engine.Application.dataPath .. "/resources/show/film.mp4")
    step(20)
    expect_eq({player.isPlaying, player.texture ~= nil}, {true, true})
    step(10)
    expect_eq(player.isPlaying, false)
end)
