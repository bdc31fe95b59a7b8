-- display: 32x32
local V = VantorClient
local Tool = V.GameTool
local save = Engine.Application.savePath
local record = save .. "/user2.qdb"
local long = ("n"):rep(4096)

-- The player's record, byte for byte: no refused name may touch it.
local function record_bytes()
    return tostring(V.FileUtils.GetFileData(record))
end

test("a screenshot's name never leaves its folder, and what is returned is what was written", function()
    local kept = record_bytes()
    assert(#kept > 0)
    local texture = Engine.RenderTexture(8, 8, 0)
    for _, capture in ipairs({
        Tool.EncodeRenderTextureToPNGInPersistentDataPath,
        function(t, name) return Tool.EncodeRenderTextureToJPGInPersistentDataPath(t, name, 80) end,
    }) do
        for _, case in ipairs({ -- name, what the log says
            {"..", "steps out"}, {"../user2.qdb", "steps out"}, {"a/../../user2.qdb", "steps out"},
            {"x/..", "steps out"}, {"/abs", "not relative"}, {"a/", "names no file"}, {"x\0y.png", "NUL"},
            {long, "too long"}, {"a/" .. long .. "/b", "too long"},
        }) do
            Test.ClearLog()
            expect_eq(capture(texture, case[1]), "", case[1]:sub(1, 20))
            expect_eq(logged(case[2]), 1, case[1]:sub(1, 20))
        end
        expect_eq(capture(texture, ""), "")
        expect_eq(capture(texture, "./sub/shot"), save .. "/screen_shots/./sub/shot")
        assert(#V.FileUtils.GetFileData(save .. "/screen_shots/sub/shot") > 0)
    end
    expect_eq(record_bytes(), kept)
    expect_eq(#V.FileUtils.GetFileData(save .. "/../user2.qdb"), 0)
    expect_eq(#V.FileUtils.GetFileData(save .. "/screen_shots/x"), 0)
end)

-- These calls take a full path by design, so ".." is theirs to use; but none may write over, or open, one of the
-- client's own files, and a name that the system would cut short or refuse is a clear error.
test("a full path from a script may name anything but the client's own files", function()
    local kept = record_bytes()
    local archive = save .. "/own.zip"
    V.ZipUtility.ZipFileList({Test.WriteFile("pack/user2.qdb", "not the record")}, archive, nil, nil)
    local calls = {
        WriteImage = function(path) return Tool.WriteImage(path, "image") end,
        CreateDirectory = Tool.CreateDirectory,
        OpenDB = function(path)
            local db = V.SqliteTool()
            db:OpenDB("URI=file:" .. path)
            return db:ExecuteCmd("CREATE TABLE IF NOT EXISTS t(k)")
        end,
        ZipFileList = function(path) return V.ZipUtility.ZipFileList({archive}, path, nil, nil) end,
        UnzipFile = function(path)
            -- The archive holds one entry named after the last step of the path.
            local folder, name = path:match("^(.*)/([^/]*)$")
            local packed = Test.WriteFile("pack2/" .. name, "not the record"):match("^(.*)/")
            local built = save .. "/entry.zip"
            if not V.ZipUtility.ZipFileList({packed .. "/" .. name}, built, nil, nil) then return false end
            return V.ZipUtility.UnzipFile(built, folder, nil) or error("unpacked")
        end,
    }
    local names = {record, record .. "-journal", record .. "-wal", save .. "/sub/../user2.qdb-shm",
                   save .. "//user2.qdb", save .. "/x\0y", save .. "/" .. long}
    for call, run in pairs(calls) do
        for _, path in ipairs(names) do
            Test.ClearLog()
            local ok, result = pcall(run, path)
            local label = call .. " " .. path:gsub("\0", "\\0"):sub(-30)
            if ok and result then error(label .. " was taken") end
            assert(ok == false or logged("") > 0, label .. " failed without a word")
        end
    end
    expect_eq(record_bytes(), kept)
    expect_eq(#V.FileUtils.GetFileData(save .. "/x"), 0)
    expect_eq(#V.FileUtils.GetFileData(record .. "-journal"), 0)
    expect_eq(Tool.CreateDirectory(save .. "/made"), false)
    expect_eq(Tool.CreateDirectory(save .. "/made"), true)
    expect_eq(Tool.WriteImage(save .. "/made/../image.png", "image"), true)
    expect_eq(tostring(V.FileUtils.GetFileData(save .. "/image.png")), "image")
    expect_error("Is a directory", Tool.WriteImage, save .. "/made", "image")
end)
