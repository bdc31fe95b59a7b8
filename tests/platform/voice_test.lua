local voice = VantorClient.VoiceManager.GetInstance()
local heard = {}
local function hear(...) table.insert(heard, {...}) end

local function completions()
    heard = {}
    step()
    return heard
end

test("it needs starting, and then setting up", function()
    voice:InitEngine("id", "key", 1)
    voice:Stop()
    expect_error("not started", voice.StartRecord, voice, 1)
    voice:Start()
    voice:Start()
    expect_eq({voice:IsInit(), logged("VoiceEngine is Already Startup"), voice:SetBGMVol(50)}, {true, 1, 4098})

    voice:InitEngine("the-id", "the-key", 1)
    expect_eq(voice:IsEngineReady(), false)
    step()
    expect_eq({voice:IsEngineReady(), voice:SetBGMVol(50), logged("the-id"), logged("the-key")}, {true, 0, 1, 0})
    voice:SetUploadRecordFileCompleteCallback(hear)
    voice:SetDownloadRecordFileCompleteCallback(hear)
    voice:SetSpeechToTextCompleteCallback(hear)
end)

test("a message makes the round trip", function()
    voice:StartRecord(7)
    step(75)
    voice:StopRecord()
    expect_near({voice:GetRecFileTime(7), voice:GetRecFileTime(8)}, {1.5, 0})

    voice:UploadFile(7)
    local succeeded, record_id, share_id = table.unpack(completions()[1])
    expect_eq({succeeded, record_id}, {true, 7})
    expect_error("never downloaded", voice.PlayRecordFile, voice, share_id)

    voice:DownloadFile(share_id)
    voice:DownloadFile(share_id)
    expect_eq(completions(), {{true, share_id}, {true, share_id}})
    expect_near(voice:GetDownloadFileTime(share_id), 1.5)
    Test.ClearLog()
    voice:PlayRecordFile(share_id)
    expect_eq(logged("/record_file/download2.dat: Success"), 1)
end)

test("failures reach the callbacks", function()
    voice:UploadFile(-3)
    voice:DownloadFile("abc")
    voice:DownloadFile("../record_file/recording7.dat")
    voice:SpeechToText("abc")
    expect_eq(completions(), {{false, -3, ""}, {false, "abc"}, {false, "../record_file/recording7.dat"}, {false, "abc", ""}})
    expect_eq({voice:GetDownloadFileTime("abc"), voice:TestMic()}, {0, false})
end)

test("a callback may replace itself and ask again", function()
    voice:SetSpeechToTextCompleteCallback(function()
        voice:SetSpeechToTextCompleteCallback(hear)
        collectgarbage()
        voice:SpeechToText("second")
    end)
    voice:SpeechToText("first")
    expect_eq(completions(), {})
    expect_eq(completions(), {{false, "second", ""}})
end)
