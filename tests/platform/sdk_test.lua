local sdk = VantorClient.SdkHelper.GetInstance()
local heard = {}
require("main").OnSDKEvent = function(name, map)
    table.insert(heard, {name, map})
    assert(name ~= "Failing", "handler fails")
end

local function heard_in(frames)
    heard = {}
    step(frames)
    return heard
end

test("pushed events arrive as text, one a frame, even after a handler fails", function()
    sdk:PushSDKEvent("X", {a = "p", [1] = 2.0, [true] = false})
    sdk:PushSDKEvent("Failing", {})
    expect_error("two keys", sdk.PushSDKEvent, sdk, "Colliding", {[1] = "a", ["1"] = "b"})
    sdk:PushSDKEvent("Last", nil)
    expect_eq(heard_in(1), {{"X", {a = "p", ["1"] = "2.0", ["true"] = "false"}}})
    expect_eq(heard_in(3), {{"Failing", {}}, {"Last", {}}})
    expect_eq(#take_errors(), 1)
end)

test("the desktop logs in and out, and makes no payment", function()
    sdk:CallSDKLogin()
    local login = heard_in(2)
    expect_eq({#login, login[1][1], type(login[1][2].uid)}, {1, "AuthSuccess", "string"})

    sdk:CallSDKPay("a", "b", "c", "d", 600, 10, 1, 0, "i", "j", "k", "l", 35, "n", "o", "p", "q")
    sdk:CallSDKShowAccountCenter()
    sdk:CallSDKShowMenu()
    sdk:CallSDKHideMenu()
    sdk:CallSetUID("7")
    sdk:CallSDKSendData("{}")
    sdk:CallGameLog(sdk.FINISH_CHARACTER_CREATION)
    sdk:CallJumpWebView("https://example.com/")
    for _, page in ipairs{"file:///etc/passwd", "/etc/passwd", "javascript:alert(1)", "about:blank"} do
        expect_error("Only an http or https page can be opened", sdk.CallJumpWebView, sdk, page)
    end
    sdk:QQOpenVip("code", "month")
    sdk:CallSDKSwitchLogin()
    sdk:CallSDKLogout()
    expect_eq(heard_in(5), {{"SwitchAccount", {}}, {"LogoutSuccess", {}}})
    expect_eq({logged("has no method"), logged("CallSDKPay is not available"), logged("jumpWebView is not available")},
        {0, 1, 1})
    expect_eq({sdk:CheckFunction("CallSDKLogin"), sdk:CheckFunction("Other")}, {true, false})
end)

test("an event is a value with two fields", function()
    local event = VantorClient.SdkHelper.SdkEvent()
    event.ev, event.param = "X", {a = "b"}
    expect_eq({event.ev, event.param}, {"X", {a = "b"}})
end)
