-- Content for tests, written as tables:
--
--     content.write("hero.ab", {idle = content.ramp(0, 1), hero = content.object{{type = "Animator"}}})
--     local hero = content.spawn("hero.ab", "hero")

local content = {}

local function to_json(value)
    if type(value) == "string" then return '"' .. value .. '"' end
    if type(value) ~= "table" then return tostring(value) end
    local items = {}
    if value[1] ~= nil or next(value) == nil then
        for i, item in ipairs(value) do items[i] = to_json(item) end
        return "[" .. table.concat(items, ",") .. "]"
    end
    for key, item in pairs(value) do table.insert(items, to_json(key) .. ":" .. to_json(item)) end
    return "{" .. table.concat(items, ",") .. "}"
end

-- A table becomes a document. Anything else is a file's content, under a name with its ending.
function content.write(bundle, assets)
    for name, asset in pairs(assets) do
        local path = "resources/" .. bundle:gsub("%.ab$", "") .. "/" .. name
        if type(asset) == "table" then Test.WriteFile(path .. ".json", to_json(asset)) else Test.WriteFile(path, asset) end
    end
end

-- The transform of a new instance of a template.
function content.spawn(bundle, name)
    return Engine.Object.Instantiate(load_asset(bundle, name)).transform
end

function content.object(components, children)
    return {type = "SceneObject", components = components, children = children}
end

-- A clip that takes the local x from one value to another.
function content.ramp(from, to, seconds, loop)
    local keys = {{time = 0, value = from}, {time = seconds or 1, value = to}}
    return {type = "AnimationClip", loop = loop, curves = {{field = "position.x", keys = keys}}}
end

-- A controller with a layer for each list of clips, whose states are named after them.
function content.controller(...)
    local layers = {}
    for i, clips in ipairs({...}) do
        layers[i] = {states = {}}
        for j, clip in ipairs(clips) do layers[i].states[j] = {name = clip, clip = clip} end
    end
    return {type = "AnimatorController", layers = layers, parameters = {{name = "mood"}}}
end

-- A timeline whose track "hero" plays the clip.
function content.timeline(clip)
    return {type = "Timeline", tracks = {{name = "hero", clips = {{animation = clip}}}}}
end

-- A child object with a director of the timeline.
function content.stage(name, timeline, active)
    return {name = name, active = active, components = {{type = "TimelineDirector", timeline = timeline}}}
end

return content
