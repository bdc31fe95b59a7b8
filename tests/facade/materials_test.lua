local content = require("content")
local CUTOFF = Engine.Shader.PropertyId("_Cutoff")

content.write("looks.ab", {
    frost = {type = "Material", shader = "builtin:Lit"},
    list = {type = "MaterialDesc", mMaterialList = {{material = "frost", slot = 1, priority = 4}}},
})
local manager = VantorClient.MaterialManager.GetInstance()
manager:Start(load_asset("looks.ab", "list"), nil)
local frost = load_asset("looks.ab", "frost")

local function new_model(parent)
    local model = Engine.SceneObject.CreatePrimitive(Engine.Primitive.Cube, parent).transform
    return model, model:GetComponent(Engine.Renderer)
end

local function each_material(renderer, read)
    local values = {}
    for i, material in ipairs(renderer.materials) do values[i] = read(material) end
    return values
end

local function names(renderer) return each_material(renderer, function(m) return m.name end) end
local function cutoffs(renderer) return each_material(renderer, function(m) return m:GetFloat(CUTOFF) end) end

test("own materials are changed, and never the asset", function()
    local model, renderer = new_model()
    renderer.sharedMaterials = {frost, frost}
    model:SetMaterialFloat("_Cutoff", 0.5)
    model:SetMaterialColor("_Color", 255, 128, 0, 255)
    model:SetMaterialEnableKeyword("WET")
    expect_eq(cutoffs(renderer), {0.5, 0.5})
    expect_near(model:GetRendererMaterial("anything"):GetColor("_Color"), {r = 1, g = 0.50196, b = 0, a = 1})
    expect_eq(each_material(renderer, function(m) return m:IsKeywordEnabled("WET") end), {true, false})
    model:SetRendererMaterial(frost)
    model:SetMaterialFloat("_Cutoff", 1)
    expect_eq(frost:GetFloat(CUTOFF), 0)
    expect_eq(new_transform("bare"):GetRendererMaterial(), nil)
end)

test("pooled materials go onto the active subtree and come back", function()
    local model, renderer = new_model()
    local _, arm = new_model(model)
    local _, hidden = new_model(model)
    hidden.sceneObject:SetActive(false)
    model:AddMaterial("frost")
    model:AddMaterial("unknown")
    expect_eq({names(renderer), names(arm), names(hidden)}, {{"Lit", "frost"}, {"Lit", "frost"}, {"Lit"}})

    local first, last = renderer.materials[2], arm.materials[2]
    model:RemoveMaterial("fro")
    expect_eq(names(arm), {"Lit"})
    model:RemoveMaterial("")
    expect_eq(names(arm), {})
    Engine.Object.Destroy(model)
    step()
    expect_eq({manager:CreateMaterial("frost")}, {last, 4, 1})
    expect_eq(manager:CreateMaterial("frost"), first)
    expect_eq({manager:CreateMaterial("unknown")}, {nil, 0, 0})
end)

test("only the switching operations add a controller", function()
    local model, renderer = new_model()
    model:SetCommonMaterialFloat("frost", CUTOFF, 1)
    model:DoCommonMaterialFloat(renderer.material, CUTOFF, 0.1, 2, 3)
    expect_eq(model:GetComponent(VantorClient.MaterialController), nil)
    model:SetCommonMaterial("frost", true)
    model:DoCommonMaterialFloat("frost", CUTOFF, 0.1, 5, 6)
    expect_eq(cutoffs(renderer), {2, 5})
    step(6)
    expect_eq(cutoffs(renderer), {3, 6})
end)

test("a reversed tween comes back, and a fade lifts its object", function()
    local model, renderer = new_model()
    local arm, arm_renderer = new_model(model)
    renderer.sharedMaterials = {frost, frost}
    model:TweenMaterialFloat("_Cutoff", 1, 3, 0.5, true)
    step(2, 0.25)
    expect_near({cutoffs(renderer), cutoffs(arm_renderer)}, {{3, 3}, {0}})
    step(2, 0.25)
    expect_near(cutoffs(renderer), {1, 1})

    model:TweenFadeWithRenderers("_Cutoff", 1, 2, 7, 8, 9, 0.5)
    step()
    arm:TweenMaterialFloatWithRenderers("_Cutoff", 0, 9, 0.1, true)
    Engine.Object.Destroy(arm)
    step(2, 0.25)
    expect_near({cutoffs(renderer), model.localPosition}, {{2, 2}, {x = 0, y = 8, z = 0}})
    expect_eq(logged("destroyed"), 0)
end)
