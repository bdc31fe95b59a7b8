-- Checks which members scripts can reach. The names are a contract with every game's scripts.
--
--     require("names").expect{
--         ["VantorClient.MoveObj"] = {"SetSpeed SetLookAt", hidden = "_speed"},
--         ["VantorClient.ModelExtend"] = false,    -- the whole class is hidden
--     }

local function find_class(path)
    local found = _G
    for name in path:gmatch("[^.]+") do found = found and rawget(found, name) end
    return found
end

-- Reading a field through its class gives nil, but leaves the member in the class's own table.
local function has_member(class, name)
    pcall(function() return class[name] end)
    local _, members = debug.getupvalue(debug.getmetatable(class).__index, 1)
    return members[name] ~= nil
end

local function expect(classes)
    for path, names in pairs(classes) do
        test(path, function()
            local class, wrong = find_class(path), {}
            expect_eq(class ~= nil, names ~= false, "whether the class is exported")
            for visible, list in pairs(names and {[true] = names[1], [false] = names.hidden} or {}) do
                for name in list:gmatch("%S+") do
                    if has_member(class, name) ~= visible then table.insert(wrong, name) end
                end
            end
            expect_eq(wrong, {}, "missing, or visible by mistake")
        end)
    end
end

return {expect = expect}
