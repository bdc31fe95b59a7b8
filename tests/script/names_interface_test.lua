-- The interface root, its widgets and listeners, the boot's views, and the facade's operations on them.

local names = require("names")

local pointer = "OnPointerClick OnPointerDown OnPointerUp OnMove onClick onDoubleClick onTouchDown onTouchUp onMove "
local drag = "OnBeginDrag OnEndDrag OnDrag onDragBegin onDragEnd onDrag "
local listener = "Get SetTouchEnable touchEnable "
local of_rectangles = "GetRectTransformPos SetRectTransformPos SetRectTransformSize"

names.expect{
    ["VantorClient.UIManager"] = {[[GetInstance ResolutionSize Start GetCamera SetUICamBackgroundColor CreateLayout
        AddToRoot AddToUIRoot GetFullScreenUISize GetUIScaleFactor]]},
    ["VantorClient.InitModule"] = {[[GetInstance OpenView SetLoadingText SetLoadingPercent ShowMsgBox CloseLoadingView
        UnloadInitRes UnloadInitMusicRes]], hidden = [[LoadDefaultRes LoadInitRes LoadInitAlertRes LoadLoadingUI
        LoadInitMusic LoadDebugConsoleRes GInitView GInitLoadingView]]},
    ["VantorClient.InitMsgBoxView"] = {"IsOpen OpenView CloseView SetTitle SetContent SetOkCallBack GetUIObj"},

    ["VantorClient.ClickEventTriggerListener"] = {
        listener .. pointer .. "SetPointerEventData ClearLongPressEvent onLongPress onLongPressEnd",
        hidden = "InvokeClick InvokeLongPress"},
    ["VantorClient.DragEventTriggerListener"] = {listener .. drag},
    ["VantorClient.EventTriggerListener"] = {listener .. pointer .. drag .. "InvokeClick"},
    ["VantorClient.SubmitEventTriggerListener"] = {"Get OnSubmit onSubmit"},
    ["VantorClient.RenderTextureEventTriggerListener"] = {"SetScale SetLayer IgnoreLayer OnPointerClick"},
    ["VantorClient.GuideTouchMask"] = {"SetTarget GetAreaRect onClick", hidden = "OnPointerDown OnPointerClick"},
    ["VantorClient.SceneTouchMask"] = {[[AddLayer ClearLayer OnPointerDown OnDrag onDownHandler onClickHandler
        onDragHandler onCameraField]], hidden = "OnPointerUp OnPointerClick"},
    ["VantorClient.NoDrawingRayCast"] = {""},

    ["VantorClient.GpuFont2d"] = {"CreateFont Start _CreateFont mgr controllers"},
    ["VantorClient.EmojiText"] = {[[Init SetEmojiScale SetGray SetEmojiRes framePreSec mFormat preferredWidth
        preferredHeight text atalsDesc]], hidden = "RegisterClickHref mHrefClickUA"},
    ["VantorClient.LinkImageText"] = {[[SetVerticesDirty OnPointerClick m_positionList funLoadSprite textHeight
        onLinkClick preferredWidth preferredHeight]], hidden = "UpdateQuadImage GetOutputText HexToColor"},
    ["VantorClient.HrefClickEvent"] = {"AddListener RemoveListener"},
    ["VantorClient.ImageText"] = {[[textureName prefix text spacing atlasDesc atlasBundlePath preferredWidth
        preferredHeight mainTexture]], hidden = "RefreshAtlas GetConcatString GetDrawingDimensions"},
    ["VantorClient.ImageEtc"] = {"SetAlphaTex mAlphaTex"},

    ["VantorClient.UIPosSorter"] = {""},
    ["VantorClient.UIScenePoser"] = {"SetPosition SetEnable"},
    ["VantorClient.UIScrollContent"] = {"onSizeChange onPositionChange"},
    ["VantorClient.SpriteAnimation"] = {"SetFramePerSecond GetAnimTime Play SetStop"},
    ["VantorClient.VideoController"] = {"PlayWithName GetVideoPlaying Play Pause Stop SetPlayEndHandler",
        hidden = "GetMoviePath"},

    ["Engine.RectTransform"] = {of_rectangles},
    ["Engine.Transform"] = {[[
        SetPivot SetPivotX SetPivotY SetUIPivot SetUIPosition GetUIPosition SetUIPosition3D SetUIAnchorMin
        SetUIAnchorMax SetUISize GetUISize SetSortingOrder SetSortingOrderOff SetSortingLayer
        GetParentCanvasSortingOrder SetCanvasGroupAlpha SetCanvasDistance SetPadding SetLayoutGridCellSize
        SetLayoutGridSpacing SetLayoutGridConstraintCount SetLayoutHOrVSpacing SetUIScenePoserPos SetUIScenePoserEnable
        RectFillAllChild SetUiRectMask

        SetSprite GetSprite SetPercent GetPercent SetAlphaHit SetImageMaterial SetShader SetText GetText SetFontSize
        SetTextAlignment GetTextPreferredHeight GetTextPreferredWdith SetTextMaterial SetTextOutline SetTextMutilColor
        RemoveTextMutilColor SetTextMutilEnabled SetImageTextPrefix SetImageTextSpacing ActivateInputField SetColor
        SetAlpha SetGray SetMeshAtlasSprite SetMeshAtlasMaterial SetSliderValue SetSliderMinValue SetSliderMaxValue
        SetMeshTextColorGradientPreset

        AddClickEventListener AddDoubleClickEventListener AddLongPressEventListener AddLongPressEndEventListener
        AddTouchDownListener AddTouchUpListener AddTouchMoveListener RemoveClickEventListener
        RemoveLongPressEventListener RemoveLongPressEndEventListener AddDragBeginListener AddDragListener
        AddDragEndListener AddSubmitEventListener SetObjTouchEnabled SetTouchEnabled AddSphereClickEventListener
        AddBoxClickEventListener AddMeshClickEventListener RemoveColliderClickEventListener AddClickHrefEventListener
        AddInputValueChangeEventListener AddInputEndEditEventListener AddValueChangedListener SetSelected
        AddSliderValueChangedListener AddGuideTouchMask AddGuideClickCallBack AddSceneTouchMask AddSceneTouchCallBack
        AddCameraFieldCallBack]], hidden = of_rectangles},
}

for class in ([[AdaptationMgr LoadingUI SplashModule SplashView VantorLogger EmojiTextModifyer HeadInfoImg FontCache
    ChildFillRect UILayoutElement UIEffectController UIRectMaskController MeshSpriteFixer]]):gmatch("%S+") do
    names.expect{["VantorClient." .. class] = false}
end
