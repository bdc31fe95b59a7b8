-- Drives one exported member at a time, for ExportWalkTest.cpp. Arguments of the wrong kind only test the binding,
-- so the walk also learns each member's kinds from its errors, and then passes the worst values of those kinds.

local kRounds = 8
local kMostArguments = 20

---------------------------------------------------------------------------------------------------- what is exported

local classes, members = {}, {}

local function collect(name, class)
    -- A class's metamethods keep its members table; a table that only holds classes keeps its own name.
    local metatable = debug.getmetatable(class)
    local member_table = metatable and select(2, debug.getupvalue(metatable.__index, 1))
    if type(member_table) == "table" then
        classes[name] = class
        classes[name:match("[^.]*$")] = class
        table.insert(members, {class = name, name = "()"})
        for key, member in pairs(member_table) do
            table.insert(members, {class = name, name = key, is_field = type(member) ~= "function"})
        end
    end
    for key, inner in pairs(class) do collect(name .. "." .. key, inner) end
end

collect("Engine", Engine)
collect("VantorClient", VantorClient)
table.sort(members, function(a, b) return a.class .. " " .. a.name < b.class .. " " .. b.name end)

---------------------------------------------------------------------------------------------------- values

local function pick(list) return list[math.random(#list)] end

-- No string is a host name or an absolute path, so that the walk stays inside its own process and folder.
local strings = {"", "a child", "a child/a child", "\0\255\254 ", "中文 😀", "<size=9999><b>#1 </x>", ("a b"):rep(2000)}
local integers = {0, 1, 1, 2, 3, -1, 31, 32, 255, 65536, 0x7FFFFFFF, -0x80000000, 0xFFFFFFFF, math.maxinteger, math.mininteger}
local numbers = {0, 1, -1, 0.5, 1e-40, 1e9, -1e9, 3e38, -3e38, math.huge, -math.huge, 0 / 0}

local function vector()
    local v = {}
    for _, key in ipairs{"x", "y", "z", "w", "r", "g", "b", "a", "width", "height"} do v[key] = pick(numbers) end
    return v
end

local function cycle()
    local t = {}
    t[1], t.self = t, t
    return t
end

local stage -- The canvas that this round's objects stand on.
local returned = {} -- Plain objects that calls have handed out, by class.

local function make(name)
    local class = classes[name]
    if name == "SceneObject" or name == "Engine.SceneObject" then return Walk.Make(Engine.Transform, stage).sceneObject end
    local concrete = {Object = "Transform", Component = "Image", Graphic = "Image", Renderer = "MeshRenderer",
                      Texture = "Texture2D", Collider = "BoxCollider", Asset = "Material"}
    class = classes[concrete[name:match("[^.]*$")]] or class
    if not class then return nil end
    for _, attempt in ipairs{
        function() return class.GetInstance() end,
        function() return class(4, 4) end,
        function() return class() end,
        function() return Walk.Make(class, stage) end,
        function() return returned[name] end,
        function() return stage:DOScale(1, 1, 1, 1), assert(name == "Engine.Tween") end,
    } do
        local ok, object = pcall(attempt)
        if ok and object then return object end
    end
end

local function destroyed()
    local object = Engine.SceneObject("gone")
    local transform = object.transform
    Walk.DestroyAtOnce(object)
    return pick{object, transform}
end

local makers = {
    number = function() return pick(math.random(2) == 1 and numbers or integers) end,
    integer = function() return pick(integers) end,
    boolean = function() return math.random(2) == 1 end,
    string = function() return pick(strings) end,
    bytes = function() return Engine.Bytes(pick(strings)) end,
    class = function() return pick{Engine.Image, Engine.RectTransform, Engine.Camera, Engine.Object, Engine.Material} end,
    ["function"] = function() return pick{function() end, error, function() return cycle() end} end,
    table = function()
        return pick{vector, vector, cycle, function() return {} end, function() return {pick(strings), pick(strings)} end,
                    function() return {pick(integers), 1} end, function() return {vector(), vector()} end,
                    function() return {[pick(strings)] = pick(strings)} end}()
    end,
    wrong = function() return pick{destroyed, coroutine.running, function() return io.stdout end, function() end}() end,
}

local function value_of(kind)
    return (makers[kind] or make)(kind)
end

local guesses = {"number", "boolean", "boolean", "string", "string", "function", "table", "Transform", "bytes"}
local optional = {"function", "function", "Transform", "Material", "Texture", "integer", "string"}

---------------------------------------------------------------------------------------------------- calling

local reached -- Whether a call of the current member has got past the binding.

-- Returns the error, or "". `given` holds values to use in place of made ones.
local function call(f, kinds, given)
    local arguments = {}
    for i, kind in ipairs(kinds) do arguments[i] = given and given[i] or value_of(kind) end
    local ok, result = pcall(f, table.unpack(arguments, 1, #kinds))
    if ok and type(result) == "userdata" then returned[getmetatable(result)] = result end
    local message = ok and "" or tostring(result)
    reached = reached or not (message:find("bad argument") or message:find("bad value for")
        or message:find("bad object for") or message:find("No matched"))
    return message
end

local function kind_asked_for(message)
    local expected = message:match("%(([%w. ]+) expected, got")
    if message:find("no integer representation") then return "integer" end
    return ({["Engine.Bytes or string"] = "bytes", ["class of engine objects"] = "class"})[expected] or expected
end

-- An overloaded name gives no hints, so its forms are found by trial.
local function guess_forms(f, class_name)
    local forms, receiver = {}, make(class_name)
    for _ = 1, 2000 do
        local is_method = receiver and math.random(4) > 1
        local kinds = {is_method and class_name or nil}
        local variety = math.random(6) -- Long forms are mostly numbers.
        for _ = 1, math.random(0, 8) do table.insert(kinds, math.random(variety) == 1 and pick(guesses) or "integer") end
        local given = {is_method and receiver or nil}
        for i = 1, #kinds do given[i] = given[i] or kinds[i] == "Transform" and stage or kinds[i] == "string" and "" or nil end
        local message = call(f, kinds, given)
        if not message:find("No matched") and not kind_asked_for(message) then table.insert(forms, kinds) end
        if #forms == 12 then break end
    end
    return #forms > 0 and forms or {{}}
end

-- Lists of argument kinds that get past the binding.
local function learn_forms(f, class_name)
    local kinds = {}
    for _ = 1, 3 * kMostArguments do
        local message = call(f, kinds)
        if message:find("No matched override") then return guess_forms(f, class_name) end
        local position, kind = tonumber(message:match("bad argument #(%d+)")), kind_asked_for(message)
        if not position then break end
        for i = 1, kind and position or 0 do kinds[i] = i == position and kind or kinds[i] or pick(optional) end
    end
    -- Arguments that may be nil are never asked for.
    local forms = {kinds}
    for i = 2, 4 do
        forms[i] = {table.unpack(forms[i - 1])}
        table.insert(forms[i], pick(optional))
    end
    return forms
end

local function field_forms(f, class_name)
    local wanted = kind_asked_for(call(f, {class_name}, {make(class_name) or classes[class_name]}))
        or kind_asked_for(call(f, {class_name, "wrong"}, {make(class_name) or classes[class_name], io.stdout}))
    return {{class_name, wanted or "wrong"}}
end

-- The facade works on whatever components it finds beside its receiver, so it gets one of each.
local function receivers_of(kind)
    local short, list = (kind or ""):match("[^.]*$"), {}
    if short ~= "Transform" and short ~= "Object" and short ~= "Camera" then return list end
    for _, object in ipairs(Walk.MakeStored(stage)) do
        if short == "Object" then
            table.insert(list, object)
        elseif object.transform and short == "Transform" then
            table.insert(list, object.transform)
        elseif object.transform and math.random(8) == 1 then
            table.insert(list, object.sceneObject:AddComponent(Engine.Camera))
        end
    end
    return list
end

local function new_stage(is_active)
    if Engine.Object.IsAlive(stage) then Walk.DestroyAtOnce(stage.sceneObject) end
    stage = Engine.SceneObject("stage"):AddComponent(Engine.Canvas).transform
    stage:SetVisible(is_active)
end

local function walk(index)
    local member = members[index]
    local class = classes[member.class]
    io.stderr:write(member.class, " ", member.name, "\n")
    math.randomseed(index)

    local f = member.name == "()" and class or not member.is_field and class[member.name] or function(owner, value)
        owner = owner or class
        local _ = owner[member.name]
        owner[member.name] = value
    end
    new_stage(true)
    local forms = (member.is_field and field_forms or learn_forms)(f, member.class)

    reached = false
    for round = 1, kRounds do
        new_stage(round % 4 ~= 0)
        local kinds = forms[round % #forms + 1]
        for _, receiver in ipairs(round % 2 == 1 and receivers_of(kinds[1]) or {}) do call(f, pick(forms), {receiver}) end
        for _ = 1, 6 do call(f, kinds) end
        call(f, kinds, {[math.random(#kinds + 1)] = value_of("wrong")})
        call(f, {table.unpack(kinds, 1, math.random(0, #kinds))})
        Walk.Step()
    end
    collectgarbage()
    if not reached then io.stderr:write("    never got past the binding\n") end
    return reached
end

return {count = #members, walk = walk}
