/*
 * Packs the sample's content with the real tools, then plays it in this process by running Lua in
 * the client's own state. The constructor waits for the server to print its address and game port,
 * hands both to the packer, and loads the scene only once the package is complete. Afterwards most
 * actions start something in Lua or in the input queue, and then step frames until a Lua condition
 * confirms it.
 */
#include "support/SampleGame.h"

#include "base/Error.h"
#include "base/Text.h"
#include "core/GameStateMachine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderStats.h"
#include "engine/world/ObjectTable.h"
#include "engine/world/Scenes.h"
#include "resources/assets/AssetManager.h"
#include "support/ProjectPaths.h"

namespace vantor::test {
namespace {

bool IsPlaying() {
    return GameStateMachine::Instance().IsIn(GameStateID::Playing);
}

/// The rest of the line on which the program prints `label`.
std::string AwaitValue(Program& program, std::string_view label) {
    // Waiting comes first, since the search below relies on the label being in the output. If no
    // newline follows, npos minus start is still at least what is left, so substr takes everything
    // to the end.
    program.AwaitOutput(label);
    const std::string output = program.GetOutput();
    const std::size_t start = output.find(label) + label.size();
    return output.substr(start, output.find('\n', start) - start);
}

} // namespace

SampleGame::SampleGame(engine::DisplayMode display, int width, int height)
    : TestClient(display, width, height),
      mServer("vantor-serve", {mServed.GetPath(), "--secret", "sample-secret", "--port", "0", "--game-port", "0"}) {
    // The server's ports were given as 0, so the real values are read from its output. The
    // arguments are evaluated before the packer starts, which makes it wait for the server.
    Program pack("vantor-pack", {SourcePath("sample/content"), "--out", App.GetPath(), "--set", "UpdateResEnable=false",
                                 "--set", "Splash=0", "--set", "ServerUrl=" + AwaitValue(mServer, "update service: "),
                                 "--set", "GamePort=" + AwaitValue(mServer, "game server port: ")});
    if (pack.Wait() != 0)
        throw Error("cannot pack the sample:\n{}", pack.GetOutput());
    engine::Scenes::Get().Load("default");
    AwaitScreen("home");
}

void SampleGame::Await(std::string_view condition) {
    // IsPlaying is asked first because Eval needs a Lua state to run in. The comparison is with
    // the text "true", so a merely truthy value such as 1 never ends the wait.
    if (!StepUntil([&] { return IsPlaying() && Eval(condition) == "true"; }))
        throw Error("waited in vain until {}", condition);
}

void SampleGame::AwaitScreen(std::string_view screen) {
    Await(fmt::format("require('screens').current == '{}'", screen));
}

void SampleGame::Show(std::string_view screen) {
    Run(fmt::format("require('screens').go('{}')", screen));
    AwaitScreen(screen);
}

void SampleGame::Tap(const Vec3& point) {
    // Press and release go to the same spot, and no frame is stepped here, so the caller has to
    // step before it looks for an effect.
    const Vec2 seen = engine::Camera::GetMain()->WorldToScreenPoint(point);
    engine::Input::PostPointerDown(engine::Pointer::kMouseId, seen);
    engine::Input::PostPointerUp(engine::Pointer::kMouseId, seen);
}

void SampleGame::SignIn() {
    // Without the disconnect, a connection that is already online would satisfy the wait below at
    // once.
    Run("require('lib.server').disconnect(); require('lib.account').sign_in()");
    Await("require('lib.server').state == 'online'");
}

void SampleGame::ReloadScripts() {
    // The global marks the old Lua state. A fresh state lacks it, so the wait below ends only
    // after the reload, and the old state's home screen cannot be mistaken for the new one.
    Run("is_old_state = true; Engine.Input.PostKey(Engine.Key.F5, true); Engine.Input.PostKey(Engine.Key.F5, false)");
    Await("not is_old_state");
    AwaitScreen("home");
}

SampleGame::Holdings SampleGame::SettleHoldings() {
    constexpr int kSettlingFrames = 5;
    // A count of zero tasks could otherwise be seen before a release or load has got going. The
    // frames after the wait let the results of the last tasks settle before counting.
    Step(kSettlingFrames);
    Await("VantorClient.AssetManager.GetInstance():GetTaskNum() == 0");
    Step(kSettlingFrames);
    return GetHoldings();
}

SampleGame::Holdings SampleGame::GetHoldings() {
    return {static_cast<int>(engine::ObjectTable::Get().GetCount()), AssetManager::Instance().GetBundleNum(),
            engine::RenderStats::Get().gpuObjects};
}

} // namespace vantor::test
