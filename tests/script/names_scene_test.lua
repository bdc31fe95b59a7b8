-- Maps, cameras, scene components, rendering techniques and descriptors, and the facade's operations on them.

local names = require("names")

names.expect{
    ["VantorClient.UIAtlasDesc"] = {[[CheckInit AnimationInfoListToSpritesDict GetSprite GetAlphaTexture
        GetAnimationSprites GetTexture GetMainTexture]]},
    ["VantorClient.UITemplateDesc"] = {"GetDependBundleList GetTransformPath CreateUIObj", hidden = "Init"},
    ["VantorClient.ModelTemplateDesc"] = {[[GetDependBundleList CreateModelObj GetModelObj GetMeshObjPath
        GetExtraMeshCount GetExtraMeshObjPath GetAnimClip GetAnimTime CheckInit CheckNewMeshAndMaterial
        CheckMeshAndMaterial ChangeAvatar ChangeNewAvatar LoadEffect ForeachEfflist]]},
    ["VantorClient.ParticleTemplateDesc"] = {"GetDependBundleList CreateObj IsLoop GetLifeTime",
        hidden = "IsUIEff SetIsUIEff"},
    ["VantorClient.ShaderDesc"] = {"GetShader"},
    ["VantorClient.MaterialDesc"] = {"", hidden = "Init GetMaterialItem GetMaterialCount GetMaterialItemByIndex"},
    ["VantorClient.ShaderRuleDesc"] = {"", hidden = "Init GetShaderRuleItem GetShaderRuleList ApplyRule ClearRule"},

    ["VantorClient.ShaderLevelCtrl"] = {
        "GetQualityLevel SetStartUp SetQuality SetLodLevel Refresh SetMatcap UpdateLodLevel",
        hidden = "UpdateQuality UpdateRoleKeyworlds ModifyParams"},
    ["VantorClient.SceneCameraPixelCtrl"] = {
        "SetState SetStartUp GetStartUp SetMainCamera SetUICamera SetPixel SetShader",
        hidden = "GetState ParseState GetStateValue"},
    ["VantorClient.RenderSettingsUtility"] = {[[SetFogEnable SetFogDensity SetFogDistance SetFogMode SetFogColor
        SetAmbientLightIntensity SetAmbientLightColor]]},
    ["VantorClient.MokriGlobalFog"] = {[[DisplayEffect IsEffectDisplay CheckResources m_FogColor m_FogShader
        m_FogHeight m_FogDensity m_UseDistanceFog m_UseHeightFog]], hidden = "m_SkyRotation m_UseRadialDistance"},
    ["VantorClient.PostEffector"] = {"SetOnPreRenderDelegate SetOnPostRenderDelegate"},
    ["VantorClient.MaterialController"] = {[[SetCommonMaterial SetMainMaterial ClearAllMaterial SetCommonMaterialColor
        DoCommonMaterialColor SetCommonMaterialFloat DoCommonMaterialFloat SetCommonMaterialInt DoCommonMaterialInt
        SetCommonMaterialTex]]},
    ["VantorClient.MaterialManager"] = {"GetInstance Start CreateMaterial FreeMaterial ApplyRule ClearRule"},

    ["VantorClient.MapDesc"] = {[[_id GetAssetList SetBornPoint GetBornPoint GetMapElementNum LoadMapElement
        GetMapElementInfo GetMapEffectNum GetMapEffectLayer ApplyMapEffect GetMapEffectInfo GetMapColliderNum
        GetMapColliderInfo ApplyMapCollider GetMapTimelineNum LoadMapTimeline ApplyRenderSettings ApplyMainDirLight
        ApplyLightMap ResetLightMap ApplyCamera ApplyCameraWith ApplyPPV ApplyPPL ApplyWeather SetPPVEnabled
        SetPPLEnabled SetWeatherEnabled InitStaticList ClearStaticList BindStaticBatches GetNavigationInfo]],
        hidden = [[_width _born_x ApplyCameraBy AddAsset SetLightmapAsset SetShadowmaskAsset SetNavigationAsset
        SetCullDistances GetCullDistances ClearElement ClearLightAndCamera ClearNavgation GetMapElementList
        GetMapEffectList GetMapColliderList GetMapTimelineList AddMapElementList AddMapEffectList AddMapColliderList
        AddMapTimelineList RefreshDesc RefreshElementInfo]]},
    ["VantorClient.CameraFollow"] = {[[target TargetOffset NextTargetOffset SmoothOffsetSpeed AllowRotation
        IsChangeAngle AllowXRotation AllowYRotation OriginAngle RotationSensitivity MinPitchAngle MaxPitchAngle
        MinYawAngle MaxYawAngle RotationSmoothing AutoSmoothing AllowZoom Distance MaxDistance MinDistance
        ZoomSmoothing autoRotationCD autoRotationSpeedX autoRotationSpeedY bestRotationX autoRotation
        Target StopCameraUpdate AudioListener FieldOfView AutoRotation
        Bind GetAngle Swipe Pinch SetFactor SetPinchEnable SyncFieldOfView DOFieldOfView SyncImmediate SyncRotation
        ClampRotationAndDistance CreateFocalPoint MoveToTarget ChangeAngle ChangeAngleBy SetForward ResetForward
        SetTagetOffset SetNextTargetOffset SetUpParams ResetShake AddShakeInfo StartShake SetIsFlyState]]},
    ["VantorClient.Billboard"] = {"FollowCameraTransform"},
    ["VantorClient.FollowTarget"] = {[[SetTarget SetOffset SetOriginOff mTarget mOffset mOffsetExt mFollowRotation
        mFollowScale mEnable isScale defaultDistance]]},
    ["VantorClient.MoveObj"] = {"SetEnable SetSpeed SetLookAt SetSmooth SetMinAngle"},
    ["VantorClient.RotationCtrl"] = {
        "SetRotationAxis GetRotationAxis SetRotationSpeed GetRotationSpeed _Revolution _RevolutionPoint"},
    ["VantorClient.AnimEventListener"] = {"EMPTY_ARG Get AddEvent1 AddEvent2 RemoveEvent OnAnimEvent Print"},
    ["VantorClient.DirectorHandler"] = {[[PlayDirector StopDirector ResetDirectorBy ResetAllDirector SetCurrentSpeed
        AddPlayEndCallback AttachToDirector AttachToAllDirector IsPlayEnd GetCGCount isPlayOnStart]]},
    ["VantorClient.CGDirector"] = {"PlayCG ReplayCG StopCG"},
    ["VantorClient.FrustumCullingManager"] = {
        "CreateCullingManager AddEntity RemoveAllEntity RegisterLuaHandler UnregisterLuaHandler Update"},
    ["VantorClient.AudioDesc"] = {"GetMusic GetSound"},
    ["VantorClient.ParticleTestTool"] = {[[GetDrawCalls GetBatches GetDynamicBatchedDrawCalls GetDynamicBatches
        GetRenderTime GetFrameTime GetProcessCpuRate GetAssetSize DelFile WriteFile CreateEffInfoList effPathArr]],
        hidden = "GetDirectoryLength"},

    ["Engine.Transform"] = {[[SetVisible SetPosition SetGlobalPosition SetPositionX SetPositionY SetPositionZ
        GetPosition GetGlobalPosition SetScale GetScale SetRotation SetGlobalRotation GetRotation GetGlobalRotation
        SetLookDir SetLookAt ResetPRS AddChild GetPartWithName SetLayer ClearAllChild GetHeightByRaycast
        ClearTrailRender SetMesh AddMoveObj SetFollowTarget SetFollowEnable SetFollowTargetOffset
        SetFollowTargetOffsetExt SetBillboardCameraTransform AddLookAtConstraint SetClothEnabled AddRotaionCtrl
        AddRotaionCtrlWithAxis SetRotationSpeed GetRotaionCtrl GetNeastComponentInParent

        DOMoveUI DOMoveDeltaUI DORotateUI DORotate DOLookAt DoScaleUI DOScale DOColor DOAlphaF DoSpriteAnimation
        SetLookDirWithTween

        SetLightmapInfo SetCastShadow SetReceiveShadow SetReceiveShadowEnabled EnableModelShadow ResetModelShadow
        SetCommonMaterial SetMainMaterial ClearAllMaterial SetCommonMaterialColor SetCommonMaterialFloat
        SetCommonMaterialInt SetCommonMaterialTex DoCommonMaterialColor DoCommonMaterialFloat DoCommonMaterialInt
        AddMaterial RemoveMaterial SetRendererMaterial GetRendererMaterial SetMaterialEnableKeyword
        SetMaterialDisableKeyword SetMaterialFloat SetMaterialColor TweenMaterialFloat TweenMaterialFloatWithRenderers
        TweenFadeWithRenderers PauseParitcle PlayParitcle ReplayParitcle SetQuality UIEffChangeMaterialMask
        AddInterfaceParticle AddRealtimeReflectionComponent AddRealtimeReflectionObj RealtimeReflectionInit

        PlayAnimation ReplayAnimation PlayAnimationTo SetAnimatorValueInt SetAnimSpeed SetKeepStateOnDisable
        SetAlwaysAnimate IsAnimationEnd GetAnimDuration PlayDirector StopDirector SetDirectorMode AttachToDirector
        IsPlayDirectorBy PlayCG ReplayCG StopCG PlayAudio StopAudio GetAudioClipLength SetAudioVolume PlayVideo

        EnablePostEffect DisablePostEffect AddCameraGlobalFog SetGlobalGICamera SetCameraQuality AddUICamera3D
        RemoveUICamera3D OnCameraSwipe SetCameraTarget AddPostProcess AdddPostProcessVolume AdddPostProcessLayer
        EnablePostProcess EnablePostProcessVolume EnablePostProcessLayer EnablePostProcessIn
        EnablePostProcessVolumesIn]], hidden = "StopParitcle"},
    ["Engine.SceneObject"] = {[[SetParent Reset SetPosition SetScale SetRotation SetLightmapInfo SetDepthCameraLight
        SetDepthCameraFollowObj]]},
    ["Engine.Camera"] = {
        "ScreenToWorldPos WorldToScreenPos ScreenToUIPos CameraToWorldDir2D IsTouchInsideUI GetSceneUIDistance"},
    ["Engine.Renderer"] = {"SetLightmapInfo"},
    ["Engine.PhysicsRaycaster"] = {"SetMask"},
    ["Engine.Texture2D"] = {"EncodeToTGA"},
    ["Engine.Object"] = {"Destroy"},
    ["Engine.NavMesh"] = {"SamplePosition CalculatePath"},
    ["Engine.Quaternion"] = {"FromToRotation", hidden = "GetRotateYPoint"},
}

test("the classes that only content and the framework use stay out of reach", function()
    local hidden = [[GameConst EffectController ModelExtend CameraCullDistance CameraCulling CameraInvestCull
        BindLightToCamera SharedLightMap TemplateLightmapData
        SkarnOcTree SkarnOcTreeNode SkarnOcTreeObj SkarnGrassesData SkarnGrassesBytes SkarnGrasses SkarnGrassCollider
        Grasses SkarnSH9 RenderToHDRCubemap SkarnHDRData SkarnHDRElement SkarnHDRHelper Helper
        SpringBoneDesc EffectFunction EffectFunctionPosition EffectFunctionRotate EffectFunctionScale EffectFunctionPath
        LookAtCamera LooAtCamera AlwayRender FowrardCtrl LineHelper MoveForward BoneBinds Delay AnimationSpriteSheet
        FollowRotator UpDownCtrl MapRoamingMainRole SceneGridShow PathPointInfo Main SaveScreen DebugSortOrder
        LabelDemo GLCommon TextureRelation UIPathLog AppMain]]
    for class in hidden:gmatch("%S+") do expect_eq(rawget(VantorClient, class), nil, class) end
end)
