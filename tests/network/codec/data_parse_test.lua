local hex = require "hex"
local net = VantorClient.NetManager.GetInstance()

proto = {Vec = {"x__h", "y__h"}, Loop = {"next__U_Pool_"}, Pool = {"all__T__back@U_Loop_"}}

local last_id = 0
local function register(layout)
    last_id = last_id + 1
    net:AddProto(last_id, layout)
    return last_id
end

local function encode(layout, values)
    local known, bytes = net:Parse2Stream(register(layout), values)
    assert(known)
    return hex.of(bytes:Data())
end

test("each kind of field, given and nil", function()
    for _, case in ipairs {
        {"v__C", 255, "FF", "00"}, {"v__c", -128, "80", "00"}, {"v__Cx__y", 1.0, "01", "00"},
        {"v__H", 65535, "FF FF", "00 00"}, {"v__h", -2, "FE FF", "00 00"},
        {"v__I", 0xFFFFFFFE, "FE FF FF FF", "00 00 00 00"}, {"v__i", 1, "01 00 00 00", "00 00 00 00"},
        {"v__L", math.maxinteger, "FF FF FF FF FF FF FF 7F", "00 00 00 00 00 00 00 00"},
        {"v__l", -2, "FE FF FF FF FF FF FF FF", "00 00 00 00 00 00 00 00"},
        {"v__f", 1, "00 00 80 3F", "00 00 00 00"},
        {"v__s", "ab", "02 00 61 62", "00 00"}, {"v__s", 12, "02 00 31 32", "00 00"},
        {"v__U_Vec_", {x = 1, y = 2}, "01 00 02 00", ""},
        {"v__T__id@H##at@U<Vec>", {{id = 1}, {at = {y = 3}}}, "02 00 01 00 00 00 00 00 03 00", "00 00"},
        {"v__z", 1, "", ""},
    } do
        local line, value, given, missing = table.unpack(case)
        expect_eq(encode({line}, {v = value}), given, line)
        expect_eq(encode({line}, {}), missing, line)
    end
end)

test("fields follow the layout's indices, and values may be inherited", function()
    local layout = {[4] = "d__C", [3] = "c__C", [2] = "b__C", [1] = "a__C", extra = "e__C"}
    expect_eq(encode(layout, setmetatable({a = 1, b = 2, c = 3}, {__index = {d = 4, e = 5}})), "01 02 03 04 05")
end)

test("layouts are read once", function()
    local id = register {"at__U_Vec_"}
    net:RegisterLuaProtocal(id, {"other__i"})
    proto.Vec = nil
    expect_eq(hex.of(select(2, net:Parse2Stream(id, {at = {x = 1}})):Data()), "01 00 00 00")
    expect_eq(encode({"at__U_Vec_"}, {at = {}}), "00 00 00 00")
end)

test("a bad layout is an error and registers nothing", function()
    for _, case in ipairs {
        {"plain", "no type"}, {"v__", "no type"}, {"v__U_", "no type"}, {"v__T__id", "no type"},
        {"v__T__id@H##", "no type"}, {"v__U_Missing_", "proto.Missing"}, {"v__U_Loop_", "refers to itself"},
        {42, "string expected"},
    } do
        expect_error(case[2], register, {"fine__i", case[1]})
        local known, bytes = net:Parse2Stream(last_id, {})
        expect_eq({known, bytes:Length()}, {false, 0})
    end
end)

test("a bad value is an error that names its field", function()
    local too_long = setmetatable({}, {__len = function() return 65536 end})
    for _, case in ipairs {
        {"v__C", 256}, {"v__c", -129}, {"v__I", -1}, {"v__L", -1}, {"v__i", 1.5}, {"v__i", "1"}, {"v__f", {}},
        {"v__s", true}, {"v__s", ("x"):rep(65536)}, {"v__U_Vec_", 1}, {"v__T__id@H", {1}}, {"v__T__id@H", too_long},
    } do
        expect_error("field 'v'", encode, {case[1]}, {v = case[2]})
    end
end)
