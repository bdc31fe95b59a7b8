local V = VantorClient
local folder = Test.WriteFile("stuff/first.txt", "first"):match("(.*)/")

test("JSON becomes tables, with holes for nulls and the kinds of numbers kept", function()
    local parse = V.JsonConverter.ParseJsonToLua
    local value = parse([[{"a": [1, null, {"b": []}], "1": 2.0, "big": 9007199254740993, "no": false, "gone": null}]])
    expect_eq(value, {a = {1, nil, {b = {}}}, ["1"] = 2, big = 9007199254740993, no = false})
    expect_eq({math.type(value.a[1]), math.type(value["1"])}, {"integer", "float"})
    expect_eq(parse("7"), 7)
    expect_eq(type(parse(("["):rep(200) .. ("]"):rep(200))), "table")
    for _, malformed in ipairs({"", '{"a": 1,', ("["):rep(100000) .. ("]"):rep(100000)}) do
        expect_eq(parse(malformed), nil)
    end
    expect_error("string expected", parse, {})
end)

test("both JSON readers take the later of a repeated name, and no text with a NUL byte", function()
    local to_table, to_map = V.JsonConverter.ParseJsonToLua, V.GameTool.ParseJsonToDic
    for _, case in ipairs({ -- text, then what each reader gives under "a"
        {'{"a":1,"a":2}', 2, "2"},
        {'{"a":"x","a":false}', false, "False"},
        {'{"a":1,"a":[]}', {}, nil},
        {'{"a":1,"a":null}', nil, nil},
    }) do
        expect_eq({to_table(case[1]).a, to_map(case[1]).a}, {case[2], case[3]}, case[1])
    end
    for _, text in ipairs({'{"a":1}\0{"b":2}', '{"a":1}\0', '{"a":"\0"}'}) do
        expect_eq(to_table(text), nil, text)
        expect_error("malformed JSON", to_map, text)
    end
end)

test("configuration and records give nil where there is nothing", function()
    expect_eq(V.GameConfig.GetClientConfig("absent"), nil)
    expect_eq(V.GameConfig.GetClientConfig("absent", "fallback"), "fallback")
    expect_eq(V.GameConfig.GetServerConfig("absent"), nil)
    expect_error("already has", V.GameConfig.AddServerConfig, "version", "1")
    local record = V.UserRecord.GetInstance()
    expect_eq(record:GetString("name"), nil)
    record:SetString("name", "O'Neil")
    expect_eq(record:GetString("name", "nobody"), "O'Neil")
end)

test("a database takes bound values of every kind", function()
    local db = V.SqliteTool()
    db:OpenDB("URI=file:" .. folder .. "/script.db")
    expect_eq(db:ExecuteCmd("CREATE TABLE t(a, b, c, d, e)"), true)
    db:ExecuteCmd("INSERT INTO t VALUES(?, ?, ?, ?, ?)", 7, 2.5, nil, true, "it's")
    local rows = db:ExecuteQuery("SELECT a, typeof(a) || typeof(b) || typeof(c), d, e FROM t WHERE a = ?", 7)
    expect_eq({rows:Read(), rows:GetInt32(0), rows:GetString(1), rows:GetInt32(2), rows:GetString(3), rows:Read()},
              {true, 7, "integerrealnull", 1, "it's", false})
    expect_error("no such table", db.ExecuteQuery, db, "SELECT * FROM missing")
    db:CloseDB()
end)

test("packing and unpacking", function()
    expect_eq(tostring(V.ZipUtility.UnzipData(V.ZipUtility.ZipData("text"))), "text")
    expect_eq({V.ZipUtility.UnzipData("plain"), V.ZipUtility.UnzipData(nil), logged("[ZipUtility.UnzipData]: ")}, {nil, nil, 2})

    local archive, asked = Test.WriteFile("archive.zip", ""), {}
    local function filter(_, name, is_folder) asked[name] = is_folder return name == "script.db" end
    expect_eq(V.ZipUtility.ZipFileList({folder}, archive, nil, filter), true)
    expect_eq(asked, {stuff = true, ["first.txt"] = false, ["script.db"] = false})
    expect_eq(V.ZipUtility.UnzipFile(archive, folder .. "/out", ""), true)
    expect_eq(V.FileUtils.GetFileDataString(folder .. "/out/stuff/first.txt"), "first")
    expect_eq(#V.FileUtils.GetFileData(folder .. "/out/stuff/script.db"), 0)
end)

test("requests hand over text, bytes or the error", function()
    local heard = {}
    local function into(key) return function(value) heard[key] = value end end
    local address = Test.WebAddress("/say/\xEF\xBB\xBF你好")
    V.HttpRequest.CreateGetRequest(address, into("text"), nil)
    V.HttpRequest.CreateGetRequestRawData(address, into("bytes"), nil)
    local form = Engine.WebForm()
    form:AddField("a", "b")
    form:AddBinary("c", "d")
    V.HttpRequest.CreatePostRequest(address, form, nil, into("error"))
    V.HttpRequest.CreatePostRequest(Test.WebAddress("/echo"), form, into("posted"), nil)
    step_until(function() return heard.text and heard.bytes and heard.error and heard.posted end)
    expect_eq({heard.text, type(heard.bytes), #heard.bytes}, {"\xEF\xBB\xBF你好", "userdata", 9})
    expect_eq({heard.error, heard.posted}, {"HTTP status 404", "a()=b;c(c.dat)=d;"})
end)

test("a request names a web address, never a file of the device", function()
    local path, heard = Test.WriteFile("secret.txt", "secret"), {}
    local function failed(error) table.insert(heard, error) end
    local function read(body) table.insert(heard, "read " .. tostring(body)) end
    local addresses = {path, "file://" .. path, "ftp://127.0.0.1/", "dict://127.0.0.1/", "gopher://127.0.0.1/",
        "data:,secret"}
    for _, address in ipairs(addresses) do
        V.HttpRequest.CreateGetRequest(address, read, failed)
        V.HttpRequest.CreateGetRequestRawData(address, read, failed)
    end
    step_until(function() return #heard == 2 * #addresses end)
    for _, error in ipairs(heard) do expect_eq(error, "Only an http or https address can be requested") end
    expect_eq(V.FileUtils.GetFileDataString(path), "secret")
end)

test("a script runs a request's routine itself, but not from inside it", function()
    local routine, body
    routine = V.HttpRequest.CreateGetRequestItor(Test.WebAddress("/say/first"), function(bytes)
        body = tostring(bytes)
        expect_error("cannot resume itself", routine.Resume, routine)
    end)
    step_until(function() return not routine:Resume() end)
    expect_eq({body, routine:Resume()}, {"first", false})
end)

test("scripts can take the host's place as the runner of routines, and give it back", function()
    local taken, reads = nil, 0
    local function read() V.FileUtils.GetFileDataAsync(folder .. "/first.txt", function() reads = reads + 1 end) end
    V.AppInterface.StartCoroutine = function(routine) taken = routine end
    read()
    step_until(function() return not taken:Resume() end)
    V.AppInterface.StartCoroutine = nil
    read()
    step_until(function() return reads == 2 end)
end)
