local content = require("content")
local Listener = VantorClient.AnimEventListener

content.write("hero.ab", {
    run = content.ramp(0, 1, 12, true),
    moves = content.controller({"run"}),
    hero = content.object{{type = "Animator", controller = "moves"}},
})

local heard = {}
local function note(word) return function(argument) table.insert(heard, word .. tostring(argument or "")) end end
local function new_listener() return Listener.Get(content.spawn("hero.ab", "hero").sceneObject) end

-- What is heard during one pass of the clip.
local function one_pass()
    heard = {}
    step(12, 1)
    return table.concat(heard, " ")
end

local function keys_of(listener)
    Test.ClearLog()
    listener:Print()
    return logged("eventName:run_")
end

test("callbacks of one moment and argument share an event", function()
    local listener = new_listener()
    expect_eq({Listener.Get(listener.sceneObject), Listener.Get(nil)}, {listener})
    expect_eq(listener:AddEvent1("run", 0.5, note("a")), true)
    listener:AddEvent1("run", 0.5, note("b"))
    for _, argument in ipairs({"x", "y", "x", 1, 1.0, "1"}) do listener:AddEvent2("run", 2, note("="), argument) end
    expect_eq(keys_of(listener), 5)
    expect_eq(logged("eventName:run_0.5_"), 1)
    expect_eq(one_pass(), "a b =x =x =y =1 =1 =1")

    listener:RemoveEvent("run", 2)
    listener:AddEvent2("run", 0.5, note("c"))
    listener:AddEvent2("run", 0.5, note("d"), listener.EMPTY_ARG)
    expect_eq(one_pass(), "c d")
    Engine.Object.Destroy(listener.sceneObject)
end)

test("removing a time leaves the times that begin like it", function()
    local listener = new_listener()
    for _, time in ipairs({1, 1.5, 10}) do listener:AddEvent1("run", time, note(time)) end
    listener:RemoveEvent("run", 1)
    expect_eq(one_pass(), "1.5 10")
    listener:AddEvent1("run", 1, note(1))
    expect_eq(one_pass(), "1 1.5 10")
    Engine.Object.Destroy(listener.sceneObject)
end)

test("listeners of one clip hear only their own events, until one strips the clip", function()
    local first, second = new_listener(), new_listener()
    first:AddEvent2("run", 3, note("first:"), "foot")
    second:AddEvent2("run", 3, note("second:"), "foot")
    expect_eq(one_pass(), "first:foot second:foot")
    first:RemoveEvent("run")
    expect_eq(one_pass(), "")
    expect_eq({keys_of(first), keys_of(second)}, {0, 1})
end)

test("a callback may fail, remove itself or destroy its object", function()
    local listener = new_listener()
    listener:AddEvent1("run", 1, function() error("oops") end)
    listener:AddEvent1("run", 1, function() listener:RemoveEvent("run", 1) end)
    listener:AddEvent1("run", 1, note("still"))
    listener:AddEvent1("run", 2, function() Engine.Object.Destroy(listener.sceneObject) end)
    listener:AddEvent1("run", 4, note("never"))
    expect_eq(one_pass(), "still")
    expect_eq(#take_errors(), 1)
end)

test("an event needs an animator that has the clip", function()
    expect_eq(new_listener():AddEvent1("Run", 1, note("")), false)
    expect_eq(logged("not found animation clip #Run# on #hero#"), 1)
    local bare = Listener.Get(Engine.SceneObject("bare"))
    expect_eq(bare:AddEvent2("run", 1, note("")), false)
    bare.sceneObject:AddComponent(Engine.Animator)
    bare:RemoveEvent("run")
    expect_eq(logged("on #bare#"), 1)
end)
