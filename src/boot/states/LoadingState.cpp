/*
 * Starts the scripts in steps, with at most one step's work in an update: start them, wait for
 * them, ask how much they preload, poll the preload, then change to Playing. mResLoadCurNum over
 * mResLoadAllNum drives the bar, at first by counting frames and later by the scripts' own
 * numbers. A call into the scripts can enter the state anew and reset these fields, so AskTotal()
 * and Preload() check the step again before they store an answer.
 */
#include "boot/states/LoadingState.h"

#include "base/Log.h"
#include "boot/states/BootScreen.h"
#include "boot/views/InitModule.h"
#include "engine/world/Application.h"
#include "resources/assets/AssetPathCache.h"
#include "resources/update/ServiceMgr.h"
#include "script/ScriptManager.h"

namespace vantor {
namespace {

/// Nothing measures the loading of the scripts, so the bar fills over this many frames.
constexpr int kScriptLoadFrames = 150;

} // namespace

void LoadingState::StateEnter() {
    Log::Info("VantorClient LoadingState Enter!");
    mLoadState = Step::Begin;
    mResLoadCurNum = 0;
    mResLoadAllNum = kScriptLoadFrames;
    InitModule::Instance().OpenView();
    engine::Application::BackgroundLoadingPriority = engine::LoadingPriority::High;
    AssetPathCache::Instance().ClearCrcDic();
}

// Any call into the scripts may enter this state anew, so each step moves on before it calls them.
void LoadingState::StateUpdate() {
    switch (mLoadState) {
    // Returns without touching the bar, which starts to move with the next update.
    case Step::Begin: return StartScripts();
    case Step::LoadScripts: AwaitScripts(); break;
    case Step::AskTotal: AskTotal(); break;
    case Step::Preload: Preload(); break;
    case Step::Done:
        // Its scripts have loaded: the release before it need no longer be kept.
        AssetPathCache::Instance().ProveRelease();
        return GameStateMachine::Instance().ChangeState(GameStateID::Playing);
    case Step::Failed: break;
    }
    BootScreen::SetLoadingPercent(GetProgress());
}

void LoadingState::StateQuit() {
    // Sets Low outright; the priority from before StateEnter() is not remembered.
    engine::Application::BackgroundLoadingPriority = engine::LoadingPriority::Low;
}

void LoadingState::StartScripts() {
    mLoadState = Step::LoadScripts;
    ScriptManager& scripts = ScriptManager::Instance();
    scripts.Init();
    scripts.SetLoadScriptTickCallback([this](int tick) { OnLoadProgress(tick); });
    scripts.StartLoadScript();
    BootScreen::ShowText("10");
}

void LoadingState::AwaitScripts() {
    // Adds one per update until the total is reached: after 75 updates the bar stands at 75 / 150
    // = 0.5, and from 150 on it stays full while the scripts are still loading.
    mResLoadCurNum += mResLoadCurNum < mResLoadAllNum;
    if (const std::string& failure = ScriptManager::Instance().GetLoadFailure(); !failure.empty()) {
        mLoadState = Step::Failed;
        return ShowLoadFailure(failure);
    }
    if (!ScriptManager::Instance().IsLoadFinish())
        return;
    // Scripts that load in fewer frames fill the bar at once.
    mResLoadCurNum = mResLoadAllNum;
    mLoadState = Step::AskTotal;
    ScriptManager::Instance().CallFunction("Init");
    ServiceMgr::OnSendHttpPost(FunnelPoint::ScriptsLoaded);
}

// Loading again would fail again.
void LoadingState::ShowLoadFailure(const std::string& reason) {
    BootScreen::ShowStartFailure(fmt::format("its scripts cannot be loaded: {}", reason));
}

void LoadingState::AskTotal() {
    mLoadState = Step::Preload;
    // The frame count would otherwise be measured against the new total until the first answer.
    mResLoadCurNum = 0;
    const int total = AskCount("Preload");
    // If the call entered the state anew, the step is Begin again, and the old answer must not
    // replace the fresh total of 150.
    if (mLoadState != Step::Preload)
        return;
    mResLoadAllNum = total;
    BootScreen::ShowText("0");
}

void LoadingState::Preload() {
    const int count = AskCount("UpdatePreload");
    if (mLoadState != Step::Preload)
        return;
    // The answer is a running count, not an increment: with a total of 40, answers of 10 and 25
    // show 0.25 and 0.625, and 40 ends the step. A total of 0 ends it at the first answer of 0.
    mResLoadCurNum = count;
    if (mResLoadCurNum < mResLoadAllNum)
        return;
    mLoadState = Step::Done;
    ServiceMgr::OnSendHttpPost(FunnelPoint::PreloadFinished);
}

void LoadingState::OnLoadProgress(int tick) {
    if (tick > mResLoadAllNum)
        mResLoadCurNum = tick;
}

float LoadingState::GetProgress() const {
    // The test for 0 avoids a division by zero, the cast keeps 75 / 150 from becoming 0, and the
    // clamp holds a count beyond the total at 1.
    return mResLoadAllNum == 0 ? 1 : Clamp01(static_cast<float>(mResLoadCurNum) / mResLoadAllNum);
}

int LoadingState::AskCount(std::string_view function) {
    std::optional<double> count;
    ScriptManager::Instance().CallFunctionFor(function, count);
    // A function that gives no number counts as 0, which as a total means nothing to preload.
    return RoundToInt(count.value_or(0));
}

} // namespace vantor
