-- Signing in, which the channel's SDK does on the Java side. Its answers come back as events.

local server = require("lib.server")

local sdk = VantorClient.SdkHelper.GetInstance()

-- `uid` is nil while nobody is signed in.
local account = {}

function account.sign_in()
    sdk:CallSDKLogin()
end

function account.sign_out()
    sdk:CallSDKLogout()
end

function account.on_sdk_event(event, details)
    if event == "AuthSuccess" and details.uid then
        account.uid = details.uid
        sdk:CallSetUID(account.uid)
        server.connect(account.uid)
    elseif event == "LogoutSuccess" or event == "SwitchAccount" then
        account.uid = nil
        server.disconnect()
    end
end

return account
