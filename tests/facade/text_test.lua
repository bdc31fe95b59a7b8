local AssetManager = VantorClient.AssetManager

local function widget(class, parent)
    local component = new_transform("widget", parent).sceneObject:AddComponent(class)
    return component.transform, component
end

local function rgba(r, g, b, a) return {r = r / 255, g = g / 255, b = b / 255, a = a / 255} end

local function load(bundle, name, json)
    Test.WriteFile("resources/" .. bundle:gsub("%.ab$", "") .. "/" .. name .. ".json", json)
    local assets = AssetManager.GetInstance()
    assets:LoadAssetAsync(bundle, name, false)
    step_until(function() return assets:GetTaskNum() == 0 end)
    return assets:GetAssetObj(bundle, name)
end

test("texts are written and read in their own orders", function()
    local t, field = widget(Engine.InputField)
    t:SetText("typed")
    local sprites = t.sceneObject:AddComponent(VantorClient.ImageText)
    t:SetText("12")
    t:SetImageTextPrefix("num_")
    t:SetImageTextSpacing(3)
    local label = t.sceneObject:AddComponent(Engine.Text)
    t:SetText("shown")
    expect_eq({field.text, sprites.text, label.text, t:GetText()}, {"typed", "12", "shown", "typed"})
    expect_eq({sprites.prefix, sprites.spacing}, {"num_", 3})
    Engine.Object.Destroy(field)
    step()
    expect_eq(t:GetText(), "shown")
end)

test("a text measures itself in the default font", function()
    VantorClient.GameConfig.DefaultFont = Engine.Font.system
    local t, label = widget(Engine.Text)
    t:SetText("一二三四五六")
    t:SetFontSize(20)
    t:SetTextAlignment(4)
    expect_eq({t:GetTextPreferredWdith(), label.alignment}, {120, 4})
    expect_near(t:GetTextPreferredHeight(), 47, 2, "two lines")
end)

test("without its component an operation does nothing", function()
    local t = new_transform("bare")
    t:SetTextOutline(1, 2, 3)
    t:SetSprite("none.ab", "none", true, true)
    t:SetColor(1, 2, 3)
    t:RemoveTextMutilColor()
    t:ActivateInputField()
    t:SetMeshTextColorGradientPreset(99, rgba(0, 0, 0, 0), rgba(0, 0, 0, 0), rgba(0, 0, 0, 0), rgba(0, 0, 0, 0))
    expect_eq({t:GetText(), t:GetPercent(), t:GetTextPreferredHeight()}, {"", 0, 0})
    assert(t:GetSprite() == nil and t.sceneObject:GetComponent(Engine.Outline) == nil)
end)

test("colours are bytes", function()
    local t, text = widget(Engine.Text)
    text.color = {r = 0.5, g = 0.5, b = 0.5, a = 0.5}
    t:SetColor(300, -1, 256)
    expect_near(text.color, rgba(44, 255, 0, 128), 1e-6)
    text.color = rgba(126.5, 126.99, 400, 0)
    t:SetAlpha(7)
    expect_near(text.color, rgba(126, 127, 255, 7), 1e-6)
    assert(not pcall(t.SetColor, t, 0.5, 0, 0))

    t:SetTextOutline(1, 2, 3, 4)
    t:SetTextOutline(5, 6, 7)
    expect_near(t.sceneObject:GetComponent(Engine.Outline).effectColor, rgba(5, 6, 7, 255), 1e-6)
end)

test("a sprite can bring its size and its pivot", function()
    Test.WriteFile("resources/icons/coin.json",
        '{"type": "Sprite", "texture": "builtin:White", "rect": [0, 0, 40, 20], "pivot": [0.25, 1]}')
    load("icons.ab", "ui_atlas_desc", '{"type": "UIAtlasDesc", "mSpriteList": ["coin"]}')
    local t = widget(Engine.Image)
    t:SetSprite("icons.ab", "coin")
    t:SetSprite("absent.ab", "coin", true)
    expect_eq({t:GetSprite().name, t.sizeDelta}, {"coin", {x = 100, y = 100}})

    t.sizeDelta = {x = 0, y = 80}
    t:SetSprite("icons.ab", "coin", false, true)
    expect_eq(t.pivot, {x = 0.5, y = 0.25})
    t:SetSprite("icons.ab", "coin", true, true)
    expect_eq({t.sizeDelta, t.pivot}, {{x = 40, y = 20}, {x = 0.25, y = 1}})
end)

test("gray needs the images' material before it touches the texts", function()
    local panel, image = widget(Engine.Image)
    local t, text = widget(Engine.Text, panel)
    t.sceneObject:SetActive(false)
    local gray = load("default.ab", "mat_ui_gray", '{"type": "Material"}')
    local font = load("default.ab", "mat_default_font", '{"type": "Material"}')
    panel:SetGray(true)
    panel:SetGray(false)
    assert(image.material == gray and text.material == gray)
    t:SetGray(false)
    assert(text.material == font)

    panel:SetShader("no such shader")
    assert(image.material ~= gray and image.material.shader == nil and text.material == font)
end)

test("a slider keeps its value in range", function()
    local t, slider = widget(Engine.Slider)
    t:SetSliderMaxValue(10)
    t:SetSliderMinValue(2)
    t:SetSliderValue(50)
    expect_eq({slider.minValue, slider.value}, {2, 10})
end)

test("scripts hear links and may stop", function()
    local canvas = widget(Engine.Canvas)
    local t, text = widget(VantorClient.LinkImageText, canvas)
    text.text = "<a href=a u=0 ucolor=#ffffff>国</a>"
    text.alignment = 4
    step()
    local heard = {}
    local function listen(number) table.insert(heard, number) end
    text.onLinkClick = VantorClient.HrefClickEvent()
    text.onLinkClick:AddListener(listen)
    local click = Engine.PointerEvent({x = Engine.Screen.width / 2, y = Engine.Screen.height / 2})
    text:OnPointerClick(click)
    text.onLinkClick:RemoveListener(listen)
    text:OnPointerClick(click)
    expect_eq(heard, {1})
end)

test("nil clears a chat text, and a sprite text without an atlas is drawn white", function()
    local t, chat = widget(VantorClient.EmojiText)
    for _, clear in ipairs({function() chat.text = nil end, function() t:SetText(nil) end}) do
        chat.text = "hello"
        clear()
        expect_eq(chat.text, "")
    end
    local _, sprites = widget(VantorClient.ImageText)
    expect_eq(sprites.mainTexture.name, "White")
end)
