local content = require("content")

test("lightmap and shadow settings reach the renderer from each kind of receiver", function()
    local object = Engine.SceneObject.CreatePrimitive(Engine.Primitive.Cube)
    local renderer = object:GetComponent(Engine.Renderer)
    for index, receiver in ipairs({object, object.transform, renderer}) do
        receiver:SetLightmapInfo(index, index, 2, 3, 4)
        expect_eq({renderer.lightmapIndex, renderer.lightmapScaleOffset}, {index, {x = index, y = 2, z = 3, w = 4}})
    end
    new_transform("bare"):SetLightmapInfo(1, 1, 1, 0, 0)

    renderer.shadowCastingMode = 3
    object.transform:SetCastShadow(true)
    local skin = new_transform("skin", object.transform).sceneObject:AddComponent(Engine.SkinnedMeshRenderer)
    object.transform:SetReceiveShadowEnabled(false)
    expect_eq({renderer.shadowCastingMode, renderer.receiveShadows, skin.receiveShadows}, {1, true, false})
end)

test("an effect is paused, resumed and replayed through its controller", function()
    content.write("sparks.ab", {sparks = content.object({{type = "EffectController"}},
        {{name = "spray", components = {{type = "ParticleSystem", rate = 10.5}}}})})
    local effect = content.spawn("sparks.ab", "sparks")
    local spray = effect:Find("spray"):GetComponent(Engine.ParticleSystem)
    local counts = {}
    for i, operation in ipairs({"PlayParitcle", "PauseParitcle", "PlayParitcle", "ReplayParitcle"}) do
        effect[operation](effect)
        step(2, 0.1)
        counts[i] = spray.particleCount
    end
    expect_eq(counts, {2, 2, 4, 2})
end)

test("components are added once", function()
    local effect = new_transform("effect")
    for _ = 1, 2 do
        effect:AddInterfaceParticle()
        effect:AddRealtimeReflectionComponent()
    end
    effect:AddRealtimeReflectionObj(effect)
    effect:RealtimeReflectionInit()
    step()
    expect_eq(#effect.sceneObject:GetComponentsInChildren(Engine.Component), 3)
end)
