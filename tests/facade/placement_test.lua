local kNoMatch = "No matched override function to call"

test("setters and getters agree, in the documented order and units", function()
    local parent = new_transform("parent")
    parent:SetPosition(10, 0, 0)
    parent:SetRotation(0, 90, 0)
    local cases = {
        {"SetPosition", {1, 2, 3}, "GetPosition", {1, 2, 3}},
        {"SetPosition", {0, 0, 1}, "GetGlobalPosition", {11, 0, 0}},
        {"SetGlobalPosition", {12, 1, 0}, "GetPosition", {0, 1, 2}},
        {"SetPositionX", {4}, "GetPosition", {4, 0, 0}},
        {"SetPositionY", {4}, "GetPosition", {0, 4, 0}},
        {"SetPositionZ", {4}, "GetPosition", {0, 0, 4}},
        {"SetScale", {2, 3, 4}, "GetScale", {2, 3, 4}},
        {"SetRotation", {10, 20, 30}, "GetRotation", {10, 20, 30}},
        {"SetRotation", {0, -90, 0}, "GetRotation", {0, 270, 0}},
        {"SetRotation", {0, 450, 0}, "GetGlobalRotation", {0, 180, 0}},
        {"SetRotation", {0, -0.001, 0}, "GetRotation", {0, -0.001, 0}},
        {"SetGlobalRotation", {0, 120, 0}, "GetRotation", {0, 30, 0}},
        {"SetLookDir", {1, 0, 0}, "GetRotation", {0, 90, 0}},
        {"SetLookAt", {10, -5, 5}, "GetGlobalRotation", {45, 0, 0}},
        {"SetPosition", {1, 2, 3, "ignored"}, "GetPosition", {1, 2, 3}},
    }
    local t = new_transform("t", parent)
    for _, case in ipairs(cases) do
        t:ResetPRS()
        expect_eq(select("#", t[case[1]](t, table.unpack(case[2]))), 0)
        expect_near({t[case[3]](t)}, case[4], 2e-4, case[1] .. " then " .. case[3])
    end

    local object = t.sceneObject
    object:SetScale(5, 5, 5)
    object:SetActive(false)
    object:Reset()
    expect_near({object.active, {t:GetGlobalPosition()}, {t:GetScale()}}, {true, {0, 0, 0}, {1, 1, 1}})
end)

test("overloads are chosen by count and then by kind", function()
    local a, b, child = new_transform("a"), new_transform("b"), new_transform("child")
    b:SetPosition(5, 0, 0)
    child.sceneObject:SetParent(b.sceneObject, true)
    expect_near({child:GetPosition()}, {-5, 0, 0})
    child.sceneObject:SetParent(a, false)
    expect_near({child:GetGlobalPosition()}, {-5, 0, 0})

    expect_error(kNoMatch, a.AddChild, a, child, "x", "y")
    expect_error(kNoMatch, a.SetLayer, a, "5")
    expect_error(kNoMatch, a.SetFollowTarget, a, b, true)
    expect_error(kNoMatch, a.sceneObject.SetParent, a.sceneObject, 1, true)
    expect_error("cannot become a child", child.AddChild, child, a)
end)

test("children are added by path, layered, and cleared at the end of the frame", function()
    local root, item = new_transform("root"), new_transform("item")
    local hand = new_transform("hand", new_transform("arm", root))
    expect_eq({root:AddChild(item, "arm/foot"), item.parent}, {false, nil})
    expect_eq({root:AddChild(item, "arm/hand"), item.parent}, {true, hand})

    hand:SetVisible(false)
    expect_eq({root:SetLayer(5, true), root:SetLayer(7), item.sceneObject.layer}, {0, 5, 5})
    expect_eq(item:GetNeastComponentInParent(), item)

    root:ClearAllChild()
    expect_eq(root.childCount, 1)
    step()
    expect_eq({root.childCount, Engine.Object.IsAlive(item)}, {0, false})
end)

test("an absent component gives the neutral result, and only some operations add one", function()
    local t = new_transform("plain")
    t:SetFollowTargetOffset(1, 2, 3)
    t:SetRotationSpeed(1)
    t:SetMesh(nil)
    expect_eq({t:GetPartWithName("head"), t:GetRotaionCtrl(), t:GetComponent(VantorClient.FollowTarget)}, {})

    t:SetFollowEnable(false)
    expect_eq(t:GetComponent(VantorClient.FollowTarget).mEnable, false)
    local spinner = new_transform("spinner", t):AddRotaionCtrlWithAxis(30, 1, 0, 0)
    t:SetRotationSpeed(45)
    expect_eq({t:GetRotaionCtrl(), spinner:GetRotationSpeed(), spinner:GetRotationAxis()}, {spinner, 45, 1, 0, 0})
end)

test("the ground is the topmost collider of the given layers below 1000", function()
    for _, height in ipairs{2, 7, 1200} do
        local slab = new_transform("slab")
        slab:SetPosition(100, height, 100)
        slab:SetLayer(16)
        slab.sceneObject:AddComponent(Engine.BoxCollider)
    end
    local t = new_transform("any")
    expect_near(t:GetHeightByRaycast(100, 100, 1 << 16), 7.5)
    expect_eq({t:GetHeightByRaycast(100, 100, 1), t:GetHeightByRaycast(0, 0, -1)}, {-9999, -9999})
end)
