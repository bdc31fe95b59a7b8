local assets = VantorClient.AssetManager.GetInstance()

test("a script loads, looks up and releases an asset", function()
    Test.WriteFile("resources/notes/hello.txt", "hi")
    expect_eq({assets:GetFinishRequest()}, {0, false})
    local id = assets:LoadAssetAsync("Notes.ab", "hello", false)
    step_until(function() return assets:GetTaskNum() == 0 end)
    expect_eq({assets:GetFinishRequest()}, {id, true})

    local note = assets:GetTextAsset("notes.ab", "hello")
    expect_eq({note.name, note.text, #note.bytes}, {"hello", "hi", 2})
    expect_eq(assets:GetAssetObj("notes.ab", "hello"), note)
    for kind in ([[AudioClipAsset CGDirector Font MapDesc Material Mesh MeshTextFontAsset ModelTemplateDesc NavMeshData
                   ParticleTemplateDesc SceneObject ShaderDesc Texture2D UIAtlasDesc UITemplateDesc]]):gmatch("%w+") do
        expect_eq(assets["Get" .. kind](assets, "notes.ab", "hello"), nil, kind)
    end

    assets:UnLoad(id)
    step_until(function() return assets:GetTaskNum() == 0 end)
    expect_eq(assets:GetTextAsset("notes.ab", "hello"), nil)
end)

test("dependencies are the values of any table", function()
    assets:InitDependency("top.ab", {"one.ab", other = "two.ab"})
    assets:InitDependency("lone.ab", false)
    expect_error("dependencies", assets.InitDependency, assets, "top.ab")
    local before = assets:GetBundleNum()
    load_asset("top.ab", "nothing")
    expect_eq(assets:GetBundleNum() - before, 3)
    expect_eq(assets:GetBundleInfo("TOP.ab") == assets:GetBundleInfo("top.ab"), true)
end)

test("a packaged text is read by its path", function()
    Test.WriteFile("packaged/news.txt", "extra")
    local id = assets:LoadStreamingAssetAsync("news.txt")
    local finished
    step_until(function()
        assets:CheckStreamingRequests()
        finished = {assets:GetFinishStreamingRequest()}
        return finished[1] ~= 0
    end)
    expect_eq(finished, {id, true})
    expect_eq(assets:GetText_StreamingAsset("news.txt"), "extra")
    assets:UnloadStreamingAsset(id)
    expect_eq(assets:GetText_StreamingAsset("news.txt"), nil)
end)
