-- Loading from bundles. All requests finish through one queue, so only this module reads it.

local task = require("lib.task")

local manager = VantorClient.AssetManager.GetInstance()

local assets = {}

local finished = {}

--- Inside a task. Returns the asset, which is nil if it cannot be loaded, and the request that keeps it loaded.
function assets.load(bundle, name)
    local request = manager:LoadAssetAsync(bundle, name, false)
    task.wait_until(function() return finished[request] end)
    finished[request] = nil
    return manager:GetAssetObj(bundle, name), request
end

function assets.release(request)
    manager:UnLoad(request)
end

--- Once a frame.
function assets.update()
    local request = manager:GetFinishRequest()
    while request ~= 0 do
        finished[request] = true
        request = manager:GetFinishRequest()
    end
end

return assets
