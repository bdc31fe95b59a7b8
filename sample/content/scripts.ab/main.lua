-- The MainTable: the framework calls these functions by name.

local Scope = require("lib.scope")
local account = require("lib.account")
local assets = require("lib.assets")
local screens = require("screens")
local server = require("lib.server")
local task = require("lib.task")

local scripts = VantorClient.ScriptManager.GetInstance()

-- Kilobytes of the heap that the collector is given each frame; it no longer runs by itself once the game is playing.
local GC_STEP = 16
-- The step of the boot that loads the scripts.
local LOADING_STATE = 10

local main = {}

-- Assets that stay loaded for good, so that the first screen appears at once.
local preloads = {
    {"ui/backdrop.ab", "backdrop_desc"},
    {"ui/common.ab", "header_desc"},
    {"ui/home.ab", "home_desc"},
}
local preloaded = 0
local lasting = Scope.new()

local function run_tasks()
    assets.update()
    task.update()
end

-- The framework replaces the whole Lua state, but what the scripts loaded and made is theirs to let go of first.
local function reload_scripts()
    server.disconnect()
    screens.close()
    lasting:close()
    VantorClient.GameStateMachine.GetInstance():ChangeState(LOADING_STATE)
end

function main.Init() end

function main.Preload()
    for _, name in ipairs(preloads) do
        task.start(function()
            lasting:load(table.unpack(name))
            preloaded = preloaded + 1
        end)
    end
    return #preloads
end

function main.UpdatePreload()
    run_tasks()
    return preloaded
end

function main.Start()
    server.start()
    task.start(function()
        screens.show("home")
        local boot = VantorClient.InitModule.GetInstance()
        boot:CloseLoadingView()
        boot:UnloadInitRes()
        if VantorClient.GameConfig.GetClientConfigBool("Tour", false) then require("tour").run() end
    end)
end

function main.Update()
    server.update()
    run_tasks()
    screens.update(Engine.Time.deltaTime)
    scripts:RunGC(GC_STEP)
    if Engine.Input.WasKeyPressed(Engine.Key.F5) and screens.current then reload_scripts() end
end

function main.OnSDKEvent(event, details)
    account.on_sdk_event(event, details)
end

function main.OnLowMemory()
    scripts:RunGC(0)
    VantorClient.AssetManager.GetInstance():UnLoadUnuseAsset()
end

function main.OnPause(_) end
function main.OnFocus(_) end
function main.OnQuit() end

return main
