-- What a *_test.lua file can use. Its cases run in order, in one client that has reached Playing:
--
--     test("a moved object stays there", function()
--         local t = new_transform("a")
--         t:SetPosition(1, 2, 3)
--         step()
--         expect_near({t:GetPosition()}, {1, 2, 3})
--     end)
--
-- A first line such as "-- display: 160x120" makes the client draw, offscreen. require("main") is the MainTable,
-- and the class Test (ScriptTestMain.cpp) reaches the fixture.

local cases = {}
local callback_errors = {}

function __G__TRACKBACK__(message)
    table.insert(callback_errors, message)
end

local function show(value)
    if type(value) == "string" then return string.format("%q", value) end
    if type(value) ~= "table" then return tostring(value) end
    local items = {}
    for key, item in pairs(value) do table.insert(items, tostring(key) .. "=" .. show(item)) end
    table.sort(items)
    return "{" .. table.concat(items, ", ") .. "}"
end

local function same(a, b, tolerance)
    if type(a) == "number" and type(b) == "number" then return a == b or math.abs(a - b) <= tolerance end
    if type(a) ~= "table" or type(b) ~= "table" then return a == b end
    for key in pairs(a) do if b[key] == nil then return false end end
    for key, item in pairs(b) do if not same(a[key], item, tolerance) then return false end end
    return true
end

local function check(actual, expected, tolerance, label)
    if not same(actual, expected, tolerance) then
        error(string.format("%sgot %s, expected %s", label and label .. ": " or "", show(actual), show(expected)), 3)
    end
end

function test(name, body)
    table.insert(cases, {name = name, body = body})
end

-- Both compare tables by content.
function expect_eq(actual, expected, label) check(actual, expected, 0, label) end
function expect_near(actual, expected, tolerance, label) check(actual, expected, tolerance or 1e-3, label) end

-- Calls f(...), which must raise an error that holds `piece`.
function expect_error(piece, f, ...)
    local ok, message = pcall(f, ...)
    if ok or not tostring(message):find(piece, 1, true) then
        error(string.format("expected an error with %q, got %s", piece, ok and "none" or show(message)), 2)
    end
end

-- The errors that callbacks have raised since the last call. A case fails on any that it does not take.
function take_errors()
    local taken = callback_errors
    callback_errors = {}
    return taken
end

-- Runs frames, of 0.02 seconds unless told otherwise.
function step(frames, seconds)
    Test.Step(frames or 1, seconds or 0.02)
end

function step_until(done)
    if not Test.StepUntil(function() return not not done() end) then error("waited in vain", 2) end
end

-- How many log messages of this case hold `piece`.
function logged(piece)
    return Test.CountLogged(piece)
end

-- Loads a file that Test.WriteFile has put at resources/<bundle without ".ab">/<asset>.<ending>.
function load_asset(bundle, asset)
    local assets = VantorClient.AssetManager.GetInstance()
    local id = assets:LoadAssetAsync(bundle, asset, false)
    step_until(function() return assets:GetFinishRequest() == id end)
    return assets:GetAssetObj(bundle, asset)
end

function new_transform(name, parent)
    local transform = Engine.SceneObject(name).transform
    transform:SetParent(parent, false)
    return transform
end

function run_cases()
    local failed = 0
    for _, case in ipairs(cases) do
        Test.ClearLog()
        local ok, message = xpcall(case.body, debug.traceback)
        local stray = take_errors()[1]
        if ok and stray then ok, message = false, "a callback raised: " .. stray end
        print((ok and "ok      " or "FAILED  ") .. case.name .. (ok and "" or "\n" .. tostring(message)))
        failed = failed + (ok and 0 or 1)
    end
    if failed > 0 or #cases == 0 then error(string.format("%d of %d cases failed", failed, #cases), 0) end
end
