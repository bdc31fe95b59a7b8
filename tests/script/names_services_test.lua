-- What scripts can reach of the boot, the configuration, the resources, the network and the platform.

require("names").expect{
    ["VantorClient.VantorClient"] = {"platform", hidden = "OnNativeMessage"},
    ["VantorClient.AppDelegate"] = {"Destroy OnQuit GetInstance",
        hidden = "Start InitGameState Update LateUpdate OnPause OnFocus OnAppMemory IsFirstEnterGame"},
    ["VantorClient.GameStateMachine"] = {"Update LateUpdate AddState ChangeState GetInstance", hidden = "isPlayState"},
    ["VantorClient.AppInterface"] = {"StartCoroutine StopCoroutine AddComponent"},
    ["VantorClient.GameConfig"] = {[[Init GetClientConfig GetClientConfigBool GetClientConfigInt GetServerConfig
        SetServerConfig AddServerConfig ClearServerConfig GetVersion GetResUrl GetServerUrl IsDevMode FixParams
        channelID subChannelID url key release DefaultFont DefaultSprite DefaultAnimatorController]],
        hidden = "SetClientConfig GetStringConfig IsChannel360"},
    ["VantorClient.UserRecord"] = {"GetInstance InitDB CloseDB GetString SetString GetInt SetInt GetBool SetBool",
        hidden = "GetRecord SetRecord"},

    ["VantorClient.ScriptManager"] = {[[ScriptListName ScriptListExt ScriptListSavePath GetInstance Init StartLoadScript
        SetLoadScriptTickCallback IsLoadFinish OnUpdate OnLateUpdate GetLuaState GetLuaErrorHandler DoString
        CallFunction GetMemory RunGC StopGC]]},
    ["VantorClient.HostLuaDelegate"] = {[[initstance setLuaToHostTickCallBack setLuaToHostFixedCallBack
        setLuaToHostLateCallBack setLuaToHostSocketStatusCallBack setLuaToHostSocketReciveCallBack
        setLuaToHostAppPauseCallBack setHostToLuaTickCallBack setHostToLuaFixedCallBack setHostToLuaLateCallBack
        setHostToLuaSocketStatusCallBack setHostToLuaSocketReciveCallBack setHostToLuaAppPauseCallBack]]},
    ["VantorClient.LuaProfile"] = {"GetInstance Start Stop Save AddUserData GetProfileTime"},
    ["VantorClient.GameScriptManager"] = false,

    ["VantorClient.GameTool"] = {[[mEncryptKey mEncryptIv HttpSecretkey mIsInitSecret mScriptEncryteSeed CrcTable
        Encrypt Decrypt GetDecryptKey GetMD5 GetMD5FromUtf8 ComputeHash ToHash ConvertToHex CampareString
        GetHttpSecretKey CalculateGetUrl GetCRC32 AndroidPlayerClass CallAndroidFunc CallAndroidFuncOnUIThread
        CallHarmonyFunc RequestVoicePermissions ShowQuitAlert SetCrashReportAppInfo PushRegister PushSetTag
        CallPreSDKPay GetScreenBrightValue GetDeviceTemperature GetProcessCpuRate IsNotchScreen OpenPhoto OpenCamera
        SetScreenBrightValue GetDeviceIMEI GetSubChannelId GetDeviceID CheckSimulator WriteClipboard WriteImage
        ReadImageToBase64 CreateDirectory EncodeRenderTextureToPNGInPersistentDataPath
        EncodeRenderTextureToJPGInPersistentDataPath GetTimeStamp GetHostTime ToU64String GetRemainder GetIpAddress
        GetPositionBy ParseJsonToDic ChangeGameState ShowFPS SetRenderFrame RunGC CrashReport WriteLog
        PushDebugEnabled]]},
    ["VantorClient.MD5Hash"] = false,
    ["VantorClient.HttpRequest"] = {[[CreateGetRequest CreatePostRequest CreateGetRequestRawData CreateGetRequestItor
        CreatePostRequestItor]]},
    ["VantorClient.FileUtils"] = {"GetFileData GetFileDataString GetFileDataAsync GetFileDataAyncIter CombinePath"},
    ["VantorClient.JsonConverter"] = {"ParseJsonToLua", hidden = "ParseJson ToJsonString ConvertJsonDataToLuaTable"},
    ["VantorClient.ZipUtility"] = {"UnzipData ZipData ZipFileList UnzipFile", hidden = "CreateZipFile GetUnzipData"},
    ["VantorClient.SqliteTool"] = {"OpenDB CloseDB ExecuteQuery ExecuteCmd"},

    ["VantorClient.AssetManager"] = {[[GetInstance InitDependency LoadAssetAsync GetFinishRequest UnLoad DelAssetRef
        UnLoadUnuseAsset GetBundleInfo GetAssetObj GetSprite GetAlphaTexture GetVersion GetTaskNum SetMaxTaskNum
        GetBundleNum SetRoleLevel GetTexture2D GetMaterial GetUITemplateDesc GetUIAtlasDesc GetModelTemplateDesc
        GetParticleTemplateDesc GetShaderDesc GetMapDesc GetCGDirector GetSceneObject GetFont GetMesh GetTextAsset
        GetNavMeshData GetAudioClipAsset GetMeshTextFontAsset LoadStreamingAssetAsync CheckStreamingRequests
        GetFinishStreamingRequest UnloadStreamingAsset GetStreamingAssetInfo GetTexture2D_StreamingAsset
        GetText_StreamingAsset]],
        hidden = [[Start Update Stop AddTask AddDependency CreateLoadRequest GetAssetLoadRequest FreeLoadRequest
        OnRequestFinish SaveDependentBundles]]},
    ["VantorClient.AssetConfig"] = {"StreamingAssetsPath PersistentDataPath"},
    ["VantorClient.AssetPathCache"] = {[[GetInstance InitFileList InitScriptList InitDB CreateDB DropDB CloseDB
        GetFileListPath GetBundlePath GetFileCrc UpdateDBCache ClearCrcDic ClearPathCache]]},
    ["VantorClient.ResDownloadMgr"] = {[[GetInstance StartGetVersion StartGetFileList StartCompareFileList StartDownload
        StartGetScriptList StartCheckScriptList Stop SetTreadNum AddResPriority NeedDownload SortResByPriority
        GetAllDownloadLen GetDownloadLenByPriority CancelDownloadBundle CancelDownloadBundleList
        IsBundlesDownloadSuccess GetDownloadList GetDownLoadList mResDownloader NewVersion IsGetVersionFinish
        IsGetVersionSuccess IsGetFileListFinish IsGetFileListSuccess IsGetScriptListFinish IsGetScriptListSuccess
        IsCheckScriptListFinish IsCompareFileListFinish IsCompareFileListSuccess HasNewFileNeedDownload DownloadCurLen
        DownloadTotalLen DownloadCurNum DownloadTotalNum DownloadAllCurLen DownloadAllCurNum DownloadAllTotalLen
        DownloadAllTotalNum]], hidden = "OnDownloadFinish"},
    ["VantorClient.ServiceMgr"] = {"OnSendHttpPost ConvertDateTimep", hidden = "OnHttpPostRepetitionLoss"},

    ["VantorClient.NetManager"] = {[[GetInstance Start Stop Update Connect ConnectAsyn Disconnect RegisterLuaHandler
        SetBackGroundHeartBeatEnable HasBackgroundHeartbeat SetBackGroundHeartBeatInfo AddProto Parse2Stream
        RegisterLuaProtocal SendLuaProtobuf SendGameId]]},
    ["VantorClient.ByteArray"] = {[[WriteBoolean WriteByte WriteUInt8 WriteInt8 WriteInt16 WriteUInt16 WriteInt32
        WriteUInt32 WriteInt64 WriteUInt64 WriteFloat WriteDouble WriteBytes WriteUTF WriteRawBytes ReadBoolean ReadByte
        ReadUInt8 ReadInt8 ReadInt16 ReadUInt16 ReadInt32 ReadUInt32 ReadInt64 ReadUInt64 ReadFloat ReadDouble ReadBytes
        ReadUTF Data GetData GetDataLength Length Clear Dispose]]},
    ["VantorClient.AoiManager"] = {[[GetInstance RegisterLuaHandler AddObj UpdateObj DelObj AddWatcher UpdateWatcher
        DelWatcher GetAoiZoneObjs Update Clear ResetAOIKey InitAoiInfo]]},

    ["VantorClient.SdkHelper"] = {[[START_GAME_SCREEN START_TUTORIAL COMPLETE_TUTORIAL START_RESOURCE FINISH_RESOURCE
        START_EXTRACTION FINISH_EXTRACTION START_CHARACTER_CREATION FINISH_CHARACTER_CREATION GetInstance Start
        GetSDKTag PushSDKEvent CallSDKLogin CallSDKLogout CallSDKSwitchLogin CallSDKShowAccountCenter CallSDKShowMenu
        CallSDKHideMenu CallSetUID CallSDKSendData CallSDKPay CheckFunction CallGameLog CallJumpWebView GetSubChannelID
        GetDeviceIMEI CallIOSSDKFunc QQShare QQShareQzone QQAddFriend QQBindGroup QQCheckBindGroup QQUnbindGroup
        QQJoinGroup QQCheckJoinGroup QQBuLuo QQOpenVip QQAuthorization QQGetUserInfoVip HaskimAppScore FaceBookShare
        EnterUserCenter]], hidden = "CallHideSplash OnSdkEvent Update"},
    ["VantorClient.SdkHelper.SdkEvent"] = {"ev param"},
    ["VantorClient.VoiceManager"] = {[[GetInstance IsInit Start Stop Update InitEngine ApplyMessageKey IsEngineReady
        GetMicLevel SetMicVolume StartRecord StopRecord UploadFile DownloadFile PlayRecordFile PlayLocalRecordFile
        StopPlayRecordFile SpeechToText SetBGMPath StartBGMPlay StopBGMPlay PauseBGMPlay ResumeBGMPlay SetBGMVol
        GetBGMPlayState EnableNativeBGMPlay SetSpeakerVolume GetSpeakerLevel SetVoiceEffect SetLanguage
        SetUploadRecordFileCompleteCallback SetDownloadRecordFileCompleteCallback SetSpeechToTextCompleteCallback
        TestMic GetRecFileTime GetDownloadFileTime]]},
}
