-- Rain on a map. Its Weather component wets the ground; the drops, the clouds and the dim light are the game's.

local weather = {}

function weather.set_raining(map, is_raining)
    local settings = Engine.RenderSettings
    map.is_raining = is_raining
    map.desc:SetWeatherEnabled(map.camera, is_raining)
    map.camera.transform:Find("rain"):SetVisible(is_raining)
    map.root:Find("light/sun"):SetVisible(not is_raining)
    settings.skyMaterial:SetFloat("_Overcast", is_raining and 0.9 or 0)
    map.desc:ApplyRenderSettings()
    map.desc:ApplyMainDirLight(map.light)
    if is_raining then
        map.light.intensity = 0.3
        settings.fogDensity = 0.012
    end
end

return weather
