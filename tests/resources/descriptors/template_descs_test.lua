local content = require("content")
local assets = VantorClient.AssetManager.GetInstance()
local Object = Engine.Object

content.write("shared.ab", {idle = content.ramp(1, 1), moves = content.controller({"idle"})})
content.write("knight.ab", {
    idle = content.ramp(2, 2, 3),
    pose = content.ramp(9, 9),
    authored = content.controller({"pose"}),
    body = content.object{{type = "Animator", controller = "authored"}},
    by_default = {type = "ModelTemplateDesc", mModelObj = "body", mAnimationClipList = {"idle"}, controller = "authored"},
    by_own = {type = "ModelTemplateDesc", mModelObj = "body", mAnimationClipList = {"idle"}, controller = "authored",
              mNewDesc = true},
    no_clips = {type = "ModelTemplateDesc", mModelObj = "body", mMeshObjPath = "skin"},
    parts = {type = "ModelTemplateDesc", mMeshObjPath = "skin", mMeshNames = {"helm"}, mMeshList = {"builtin:cube"},
             mDepBundleList = {"a.ab", "b.ab"},
             mEffectList = {{position = {1, 2, 3}, rotation = {4, 5, 6}, scale = {7, 8, 9}, parentPath = "hand", path = "fire"},
                            {path = "smoke"}}},
    particle_desc = {type = "ParticleTemplateDesc", mTemplate = "body", mIsLoop = true, mLifeTime = 1.5, mDepBundleList = {"c.ab"}},
})

local function model(name)
    load_asset("knight.ab", name)
    return assets:GetModelTemplateDesc("knight.ab", name)
end

test("a model's clips take the place of the controller's", function()
    VantorClient.GameConfig.DefaultAnimatorController = load_asset("shared.ab", "moves")
    for name, x in pairs({by_default = 2, by_own = 9, no_clips = 9}) do
        local root = model(name):CreateModelObj()
        step()
        expect_eq(root.localPosition.x, x, name)
    end
    local desc = model("by_own")
    expect_eq({desc:GetAnimClip("idle").name, desc:GetAnimTime("idle"), desc:GetAnimTime("x"), desc:GetAnimClip("x")}, {"idle", 3, 0})
end)

test("a model's own controller goes with it, and a copy gets another", function()
    local root = model("by_default"):CreateModelObj()
    local controller, copy = root:GetComponent(Engine.Animator).controller, Object.Instantiate(root)
    Object.Destroy(root)
    step()
    expect_eq({Object.IsAlive(controller), copy:GetAnimDuration("idle")}, {false, 3})
end)

test("a model lists its meshes, bundles and effects", function()
    local desc = model("parts")
    expect_eq({desc:GetMeshObjPath(), model("no_clips"):GetMeshObjPath(), desc:GetExtraMeshCount()}, {"helm", "skin", 1})
    expect_eq({desc:GetExtraMeshObjPath(0), desc:GetExtraMeshObjPath(1):lower(), desc:GetExtraMeshObjPath(2)}, {"", "cube", ""})
    expect_eq({desc:GetDependBundleList(), desc:CreateModelObj()}, {{"a.ab", "b.ab"}})

    local calls = {}
    desc:ForeachEfflist(function(...)
        table.insert(calls, {...})
        assert(#calls > 1)
    end)
    expect_eq({calls[1], calls[2][11]}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, "hand", "fire"}, "smoke"})
    expect_eq({#take_errors(), logged("======================> CallLuaFunction Error")}, {1, 1})
end)

test("an effect is made from its descriptor", function()
    load_asset("knight.ab", "particle_desc")
    local desc = assets:GetParticleTemplateDesc("knight.ab", "particle_desc")
    expect_eq({desc:CreateObj().sceneObject.activeInHierarchy, desc:IsLoop(), desc:GetLifeTime(), desc:GetDependBundleList()},
              {true, true, 1.5, {"c.ab"}})
end)
