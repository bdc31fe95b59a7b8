-- What the client knows about itself. The smallest screen: copy it to start a new one.

local release = require("release")

local config = VantorClient.GameConfig

local about = {title = "About"}

function about.open(scope)
    local view = scope:view("ui/about.ab", "about_desc")
    local names, values = {}, {}
    local function add(name, value)
        table.insert(names, name)
        table.insert(values, tostring(value))
    end

    add("Scripts", "release " .. release.number)
    add("Resource version", config.GetVersion())
    add("Update service", config.GetServerUrl())
    add("Channel", config.GetClientConfig("ChannelID", "none"))
    add("Screen", Engine.Screen.width .. " × " .. Engine.Screen.height)
    add("Bundles loaded", VantorClient.AssetManager.GetInstance():GetBundleNum())
    add("Script memory", VantorClient.ScriptManager.GetInstance():GetMemory() .. " KB")
    view.names:SetText(table.concat(names, "\n"))
    view.values:SetText(table.concat(values, "\n"))
end

return about
