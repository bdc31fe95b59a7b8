local content = require("content")

local function yaw(transform)
    return (select(2, transform:GetGlobalRotation()))
end

test("MoveObj turns faster through wide angles, snaps, and ignores a repeated direction", function()
    local t = new_transform("role")
    local mover = t:AddMoveObj()
    step()
    mover:SetLookAt(1, 0)
    step()
    expect_near(yaw(t), 810 * 0.02, 0.05)
    step(10)
    expect_near(yaw(t), 90)

    t:SetRotation(0, 0, 0)
    mover:SetLookAt(1, 0)
    step()
    expect_near(yaw(t), 0)
end)

test("RotationCtrl spins in place or revolves about the origin", function()
    local spinner, moon = new_transform("spinner"), new_transform("moon")
    moon:SetPosition(0, 0, 2)
    spinner:AddRotaionCtrl(90)
    moon:AddRotaionCtrl(90)._Revolution = true
    step(50)
    expect_near({yaw(spinner), yaw(moon), moon:GetPosition()}, {90, 90, 2, 0, 0}, 0.01)
end)

test("a name plate keeps its size on the screen", function()
    local camera, head, plate = new_transform("camera"), new_transform("head"), new_transform("plate")
    camera:SetPosition(-20, 0, 0)
    camera:SetRotation(0, 90, 0)
    plate.sceneObject:AddComponent(VantorClient.Billboard)
    plate:SetFollowTarget(head)
    plate:SetFollowTargetOffset(0, 2, 0)
    plate:SetFollowTargetOffsetExt(0, 0.5, 0)
    step()
    expect_eq({plate:GetPosition()}, {0, 0, 0}, "without a camera")

    plate:SetBillboardCameraTransform(camera)
    step()
    expect_near({yaw(plate), {plate:GetPosition()}, {plate:GetScale()}}, {90, {0, 3, 0}, {2, 2, 1}})
end)

test("an effect's quality switches the nodes that it has", function()
    local function effect(nodes) return content.object({{type = "EffectController"}}, {{name = "ani", children = nodes}}) end
    content.write("fire.ab", {
        full = effect{{name = "low"}, {name = "middle"}, {name = "high"}},
        plain = effect{{name = "middle", active = false}},
    })
    local full, plain = content.spawn("fire.ab", "full"), content.spawn("fire.ab", "plain")
    local function shown(root, node) return root:Find("ani/" .. node).sceneObject.active end
    for _, case in ipairs{{1, false, false}, {0, true, true}, {2, true, false}, {4, true, true}} do
        full:SetQuality(case[1])
        expect_eq({shown(full, "low"), shown(full, "middle"), shown(full, "high")}, {true, case[2], case[3]})
    end
    plain:SetQuality(3)
    expect_eq(shown(plain, "middle"), true)
end)

test("of two clips with one name the later is found, and only in its own list", function()
    content.write("old.ab", {["theme.wav"] = Test.MakeWav(1)})
    content.write("audio.ab", {
        ["theme.wav"] = Test.MakeWav(2),
        desc = {type = "AudioDesc", mMusicList = {"old.ab:theme", "theme"}},
    })
    load_asset("old.ab", "theme")
    local desc = load_asset("audio.ab", "desc")
    expect_near(desc:GetMusic("theme").length, 2)
    expect_eq(desc:GetSound("theme"), nil)
end)
