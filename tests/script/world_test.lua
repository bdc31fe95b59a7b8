local Object, SceneObject = Engine.Object, Engine.SceneObject

test("objects are found, copied and destroyed", function()
    local body = new_transform("body")
    new_transform("hand", new_transform("arm", body))
    expect_eq(SceneObject.Find("body/arm"), body:GetChild(0).sceneObject)
    expect_eq(Engine.Transform.Find(body, "arm/hand").parent.name, "arm")

    local copy = Object.Instantiate(body)
    assert(copy ~= body and copy:Find("arm/hand"))

    Object.Destroy(body)
    Object.Destroy(copy.sceneObject, 0.1)
    step()
    expect_eq({Object.IsAlive(body), Object.IsAlive(copy)}, {false, true})
    step(5)
    assert(not Object.IsAlive(copy))
end)

test("a delayed destruction of a transform only warns", function()
    local kept = new_transform("kept")
    Object.Destroy(kept, 0)
    step()
    assert(Object.IsAlive(kept) and logged("cannot be destroyed") == 1)
    expect_error("No matched override function to call", Object.Destroy, kept, 0, 0)
end)

test("an object cannot become its own descendant", function()
    local top = new_transform("top")
    local child = new_transform("child", top)
    expect_error("cannot become a child", function() top.parent = child end)
    expect_error("cannot become a child", function() top.parent = top end)
    expect_eq({top.parent, child.parent}, {nil, top})
end)
