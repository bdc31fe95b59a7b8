local kLinear = 1

local function new_widget(class)
    local object = Engine.SceneObject("widget")
    return object.transform, object:AddComponent(class or Engine.Image)
end

test("each operation runs from the current value to the given one", function()
    local function scale(t) return {t:GetScale()} end
    local function angles(t) return {t:GetRotation()} end
    local function position(t) return {t:GetPosition()} end
    local function colour(t)
        local c = t:GetComponent(Engine.Image).color
        return {c.r, c.g, c.b, c.a}
    end
    -- The operation, its arguments, what to read, and that halfway and at the end.
    local cases = {
        {"DOMoveUI", {10, 20, 1, false}, position, {5, 10, 0}, {10, 20, 0}},
        {"DOMoveDeltaUI", {-4, 0, 1, true}, position, {-2, 0, 0}, {-4, 0, 0}},
        {"DORotateUI", {500, 1}, angles, {0, 0, 250}, {0, 0, 140}},
        {"DORotate", {0, 0, 300, 1}, angles, {0, 0, 330}, {0, 0, 300}},
        {"DOLookAt", {5, 0, 0, 1}, angles, {0, 45, 0}, {0, 90, 0}},
        {"DoScaleUI", {3, 5, 1, false}, scale, {2, 3, 0}, {3, 5, 0}},
        {"DOScale", {3, 5, 7, 1}, scale, {2, 3, 4}, {3, 5, 7}},
        {"DOColor", {51, 255, 255, 1, false}, colour, {0.6, 1, 1, 1}, {0.2, 1, 1, 1}},
        {"DOAlphaF", {0, 1, false}, colour, {1, 1, 1, 0.5}, {1, 1, 1, 0}},
    }
    for _, case in ipairs(cases) do
        local t, done = new_widget(), false
        table.insert(case[2], kLinear)
        t[case[1]](t, table.unpack(case[2])):OnComplete(function() done = true end)
        step(1, 0.5)
        expect_near(case[3](t), case[4], 0.01, case[1] .. " halfway")
        step(1, 0.5)
        expect_near({case[3](t), done}, {case[5], true}, 0.01, case[1])
    end
end)

test("colour keeps a byte of alpha, and a canvas group takes the fade", function()
    local t, image = new_widget()
    image.color = {r = 1, g = 1, b = 1, a = 0.5}
    local group = t.sceneObject:AddComponent(Engine.CanvasGroup)
    t:DOColor(0, 0, 0, 0.1, false)
    t:DOAlphaF(0.25, 0.1, false)
    step(6)
    expect_near({image.color.a, group.alpha}, {127 / 255, 0.25}, 1e-5)
end)

test("what a tween needs is checked at the call, and its loss ends the tween quietly", function()
    local plain = new_transform("plain")
    expect_error("has no RectTransform", plain.DOMoveUI, plain, 1, 1, 1, false)
    expect_error("has no Graphic", plain.DOAlphaF, plain, 1, 1, false)
    expect_error("No matched override function to call", plain.DOScale, plain, 1, 1, 1)
    expect_eq(select("#", plain:SetLookDirWithTween(1, 0, 0, 1)), 0)

    local tween = plain:DOScale({x = 2, y = 2, z = 2}, 1):OnComplete(error)
    Engine.Object.Destroy(plain)
    step(2)
    assert(not tween:IsActive())
end)

test("a sprite animation steps through its frames and ends on the last", function()
    for i = 1, 3 do
        Test.WriteFile("resources/atlas/f" .. i .. ".json",
            ('{"type": "Sprite", "texture": "sheet", "rect": [0, 0, %d, 1]}'):format(i))
    end
    Test.WriteFile("resources/atlas/sheet.json", '{"type": "Texture2D"}')
    Test.WriteFile("resources/atlas/ui_atlas_desc.json",
        '{"type": "UIAtlasDesc", "mAnimationInfoList": [{"mAniName": "walk", "mSpriteList": ["f1", "f2", "f3"]}]}')
    local assets = VantorClient.AssetManager.GetInstance()
    local request = assets:LoadAssetAsync("atlas.ab", "ui_atlas_desc", false)
    step_until(function() return assets:GetFinishRequest() == request end)

    local t, image = new_widget()
    t:DoSpriteAnimation("atlas.ab", "walk", 0, 2)
    local shown = {}
    for i = 1, 7 do
        step(1, i == 1 and 0.06 or 0.125)
        shown[i] = image.sprite.name
    end
    expect_eq(table.concat(shown, " "), "f1 f2 f3 f1 f2 f3 f3")
    assert(t:DoSpriteAnimation("atlas.ab", "absent"):IsActive())
end)
