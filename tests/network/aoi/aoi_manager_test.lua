local aoi = VantorClient.AoiManager.GetInstance()
local calls

-- An empty zone, whose handlers note their calls and then run `react`.
local function begin(react)
    aoi:Clear()
    aoi:ResetAOIKey()
    local function handler(name)
        return function(key, ids)
            table.insert(calls, string.format("%s %d: %s", name, key, table.concat(ids, ",")))
            if react then react(name, key) end
        end
    end
    aoi:RegisterLuaHandler(handler "enter", handler "leave")
end

local function update()
    calls = {}
    aoi:Update()
    return calls
end

local function view_of(key)
    local view
    aoi:GetAoiZoneObjs(key, function(_, ids) view = ids end)
    return view
end

test("a watcher hears who enters and then who leaves, at its next search", function()
    begin()
    local watcher = aoi:AddWatcher(100, 100, 10, 10, 1)
    local near, far = aoi:AddObj(105, 100, 1, 70), aoi:AddObj(108, 108, 1, 80)
    expect_eq(update(), {"enter 1: 70"})

    aoi:UpdateObj(near, 110, 100)
    expect_eq(update(), {})
    aoi:DelObj(near)
    aoi:AddObj(99, 100, 1, 90)
    expect_eq({update(), view_of(watcher)}, {{}, {70}})

    aoi:UpdateObj(far, 101, 101)
    expect_eq(update(), {"enter 1: 80,90", "leave 1: 70"})
    aoi:UpdateWatcher(watcher, 500, 500)
    expect_eq(update(), {"leave 1: 80,90"})
    expect_eq({view_of(watcher), view_of(far), view_of(99)}, {})
end)

test("handlers may raise, move, update, delete and clear", function()
    for name, case in pairs {
        raise = {error, {"enter 1: 8", "leave 1: 7", "enter 2: 8", "leave 2: 7"}, {}},
        ["move and update"] = {function() aoi:UpdateWatcher(2, 0, 0) aoi:Update() end,
                               {"enter 1: 8", "leave 1: 7", "enter 2: 8", "leave 2: 7"}, {"enter 2: 7", "leave 2: 8"}},
        ["delete itself"] = {function() aoi:DelWatcher(1) end, {"enter 1: 8", "enter 2: 8", "leave 2: 7"}, {}},
        ["delete the next"] = {function() aoi:DelObj(2) end, {"enter 1: 8", "leave 1: 7"}, {}},
        ["clear and reuse the keys"] = {function()
            aoi:Clear()
            aoi:ResetAOIKey()
            aoi:AddWatcher(0, 0, 5, 5, 1)
            aoi:AddObj(0, 0, 1, 9)
        end, {"enter 1: 8"}, {"enter 1: 9"}},
    } do
        local once
        begin(function()
            local react = once
            once = nil
            if react then react() end
        end)
        for _ = 1, 2 do aoi:AddWatcher(0, 0, 5, 5, 1) end
        aoi:AddObj(0, 0, 1, 7)
        aoi:AddObj(50, 0, 1, 8)
        update()
        for key = 1, 2 do aoi:UpdateWatcher(key, 50, 0) end

        once = case[1]
        expect_eq(update(), case[2], name)
        expect_eq(update(), case[3], name)
        expect_eq(#take_errors(), name == "raise" and 1 or 0, name)
    end
end)
