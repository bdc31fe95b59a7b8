-- The connection to the game server. The development stand-in sends every message back as it came.

local net = VantorClient.NetManager.GetInstance()
local config = VantorClient.GameConfig

local LOGIN = 1

-- `state` is "offline", "connecting", "online" or "unreachable".
local server = {state = "offline"}

local connection, player

local function drop(state)
    if connection then net:Disconnect(connection) end
    connection, server.state = nil, state
end

local function on_connect(id)
    net:SendLuaProtobuf(id, LOGIN, string.pack("<s2", player))
end

local function on_failure(id)
    if id == connection then drop("unreachable") end
end

local function on_message(id, number, body)
    if id == connection and number == LOGIN and string.unpack("<s2", tostring(body)) == player then
        server.state = "online"
    end
end

--- Each time the game starts playing: the framework forgets the handlers when it stops.
function server.start()
    net:RegisterLuaHandler(on_connect, on_failure, on_failure, on_message)
end

function server.connect(uid)
    drop("connecting")
    player = uid
    connection = net:Connect(config.GetClientConfig("GameHost", ""), config.GetClientConfigInt("GamePort", 0))
end

function server.disconnect()
    drop("offline")
end

--- Once a frame.
function server.update()
    net:Update()
end

return server
