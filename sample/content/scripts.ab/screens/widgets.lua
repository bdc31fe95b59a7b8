-- The interface's own widgets: chat text, links, lettering, the tutorial's mask, combat numbers and a film.

local CRITICAL_HEADER, NO_HEADER = 20, -1
local GLYPH_SET, RISE = 0, 0

local widgets = {title = "Widgets"}

local view, links, numbers, film, attacks

local function report(what)
    return function(number) view.status:SetText(("You clicked %s %d."):format(what, number)) end
end

--- Starts a number over the arena. The numbers have a camera of their own, which draws after the interface's.
local function attack()
    attacks = attacks + 1
    local is_critical = attacks % 3 == 0
    local point = VantorClient.UIManager.GetInstance():GetCamera():WorldToScreenPoint(view.arena.position)
    point.z = 10
    local at = numbers.sceneObject:GetComponent(Engine.Camera):ScreenToWorldPoint(point)
    local damage = is_critical and math.random(1000, 9999) or math.random(10, 999)
    local header = is_critical and CRITICAL_HEADER or NO_HEADER
    numbers:CreateFont(at.x + attacks % 3 - 1, at.y, at.z, GLYPH_SET, header, -damage, RISE, true)
end

local function show_guide()
    view.guide:AddGuideTouchMask():SetTarget(view.attack.sceneObject)
    view.guide:AddGuideClickCallBack(function() view.guide:SetVisible(false) end)
end

function widgets.open(scope)
    -- The guide mask and the emoji text look these up as they are made, and the templates refer to the digits.
    scope:load("shader/extra.ab", "shader_desc")
    scope:load("default.ab", "mat_ui_emoji")
    scope:load("ui/digits.ab", "combat_glyphs")
    numbers = scope:own(Engine.Object.Instantiate(scope:load("ui/widgets.ab", "combat_numbers")))
        :GetComponent(VantorClient.GpuFont2d)
    view = scope:view("ui/widgets.ab", "widgets_desc")
    attacks = 0

    view.chat:AddClickHrefEventListener(report("underline"))
    view.say:AddInputEndEditEventListener(function()
        if view.say:GetText() ~= "" then view.chat:SetText(view.say:GetText()) end
    end)
    links = view.links.sceneObject:GetComponent(VantorClient.LinkImageText)
    links.onLinkClick:AddListener(report("link"))
    view.attack:AddClickEventListener(attack)

    film = view.film.sceneObject:AddComponent(VantorClient.VideoController)
    film:PlayWithName("intro", true, true)
    show_guide()
end

function widgets.update()
    -- The text only leaves a gap for its picture, and knows where once it has been laid out.
    local gap = links.m_positionList[1]
    if gap then view.icon.anchoredPosition = gap end
end

function widgets.tour(tour)
    tour.screenshot("guide")
    for _ = 1, 3 do tour.click(view.attack) end
    tour.expect("the guide lets the clicks through", function() return attacks == 3 end)
    tour.expect("the film plays", function() return film:GetVideoPlaying() end)
    tour.screenshot("widgets")
end

return widgets
