/*
 * Loads the boot's own assets in a coroutine that StateEnter() starts, while StateUpdate() waits
 * for mLoadFinish. After the loads the coroutine sets the interface defaults and starts the music
 * and the debug console where they are wanted; these steps look up loaded assets, so they cannot
 * come earlier. StateUpdate() then sizes the interface, opens the loading view and changes to
 * FirstEnter.
 */
#include "boot/states/InitialState.h"

#include "base/Log.h"
#include "boot/states/SplashState.h"
#include "boot/states/Stores.h"
#include "boot/views/InitModule.h"
#include "core/AppInterface.h"
#include "core/BuildSettings.h"
#include "core/config/GameConfig.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/text/Font.h"
#include "engine/world/Instantiate.h"
#include "resources/assets/AssetManager.h"
#include "resources/descriptors/UIAtlasDesc.h"
#include "ui/root/AdaptationMgr.h"
#include "ui/root/UIManager.h"

namespace vantor {

using namespace engine;

namespace {

// The result can be null, so the atlas and the console are tested before use.
template <class T>
T* FindLoaded(std::string_view bundleName, std::string_view assetName) {
    return AssetManager::Instance().GetAssetObjWithType<T>(bundleName, assetName);
}

// An empty setting does not unlock the console, even if the build's code is empty too.
bool IsDebugConsoleUnlocked() {
    const std::string code = GameConfig::GetClientConfig("DebugConsole");
    return !code.empty() && code == BuildSettings::DebugConsoleCode;
}

void SetInterfaceDefaults() {
    GameConfig::DefaultFont = FindLoaded<Font>(InitModule::kDefaultBundleName, "default");
    if (auto* atlas = FindLoaded<UIAtlasDesc>(InitModule::kDefaultBundleName, UIAtlasDesc::kAssetName))
        GameConfig::DefaultSprite = atlas->GetSprite("empty");
    else
        Log::Warning("InitialState: Can not find Default Sprite!");
}

/// The scripts find the root by its name, and destroy it when their own music begins.
void PlayMusic(std::string_view name) {
    // The listener sits on the root and the source on its child, so destroying the root ends both.
    SceneObject& root = SceneObject::Create("init_audio_root");
    root.AddComponent<AudioListener>();
    auto& source = SceneObject::Create("audio_item", &root.GetTransform()).AddComponent<AudioSource>();
    source.SetLoop(true);
    source.SetClip(FindLoaded<AudioClip>(InitModule::InitMusicBundlName, name));
    source.Play();
}

void OpenDebugConsole() {
    if (auto* console = FindLoaded<SceneObject>(InitModule::kDebugConsoleBundleName, InitModule::kDebugConsoleName))
        Instantiate(*console);
}

} // namespace

void InitialState::StateEnter() {
    Log::Info("VantorClient InitialState Enter!");
    // Cleared before the coroutine starts, or a second entry would go on before its loads were
    // done.
    mLoadFinish = false;
    // With a splash, SplashState came first and has opened the stores already.
    if (!SplashState::IsWanted())
        OpenStores();
    UIManager::Instance().SetUICamBackgroundColor(kBlack);
    AppInterface::StartCoroutine(LoadBootAssets());
}

Routine InitialState::LoadBootAssets() {
    InitModule& module = InitModule::Instance();
    // The name and the unlocking are read once, before the first load, so that what is loaded and
    // what is started later agree.
    const std::string music = InitModule::GetMusicName();
    const bool wantsConsole = IsDebugConsoleUnlocked();

    co_yield module.LoadDefaultRes();
    co_yield module.LoadInitRes();
    co_yield module.LoadInitAlertRes();
    co_yield module.LoadLoadingUI();
    if (!music.empty())
        co_yield module.LoadInitMusic();
    if (wantsConsole)
        co_yield module.LoadDebugConsoleRes();

    SetInterfaceDefaults();
    if (!music.empty())
        PlayMusic(music);
    if (wantsConsole)
        OpenDebugConsole();
    mLoadFinish = true;
}

void InitialState::StateUpdate() {
    InitLoadingView& view = InitModule::Instance().GInitLoadingView;
    // The open view counts as a reason to wait too, so a further update does not change the state
    // a second time.
    if (!mLoadFinish || view.IsOpen())
        return;
    if (RectTransform* root = UIManager::Instance().GetUIRoot())
        AdaptationMgr::Instance().initUICanvasWH(*root, UIManager::ResolutionSize.x, UIManager::ResolutionSize.y);
    view.OpenView();
    GameStateMachine::Instance().ChangeState(GameStateID::FirstEnter);
}

void InitialState::StateQuit() {
    // This is not the view opened above: GInitLoadingView stays up for the states that follow.
    InitModule::Instance().GInitView.CloseView();
}

} // namespace vantor
