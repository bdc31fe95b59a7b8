-- The first screen: signing in, and the menu.

local account = require("lib.account")
local release = require("release")
local screens = require("screens")
local server = require("lib.server")

local SERVER_TEXTS = {
    offline = "Not connected",
    connecting = "Connecting to the game server...",
    online = "Connected to the game server",
    unreachable = "The game server does not answer",
}

local home = {title = "Home"}

--- The menu's buttons, by the names of their screens.
home.entries = {}

local view, shown_uid, shown_state

local function show_session()
    shown_uid, shown_state = account.uid, server.state
    view.account:SetText(account.uid and "Signed in as " .. account.uid or "Welcome, traveller")
    view.server:SetText(SERVER_TEXTS[server.state])
    view.sign_in_label:SetText(account.uid and "Sign out" or "Sign in")
end

local function add_entry(name)
    local entry = Engine.Object.Instantiate(view.entry, view.menu)
    entry:SetVisible(true)
    entry:Find("label"):SetText(screens.get(name).title)
    entry:AddClickEventListener(function() screens.go(name) end)
    home.entries[name] = entry
end

function home.open(scope)
    view = scope:view("ui/home.ab", "home_desc")
    view.release:SetText(("Release %d · %s"):format(release.number, release.name))
    view.sign_in:AddClickEventListener(function()
        if account.uid then account.sign_out() else account.sign_in() end
    end)
    for _, name in ipairs(screens.menu) do add_entry(name) end
    show_session()
end

function home.update()
    if account.uid ~= shown_uid or server.state ~= shown_state then show_session() end
end

function home.tour(tour)
    print("tour: " .. view.release:GetText())
    tour.screenshot("home")
    tour.click(view.sign_in)
    tour.expect("the game server answers", function() return server.state == "online" end)
    print("tour: signed in as " .. account.uid .. ", and connected")
    tour.screenshot("signed-in")
end

return home
