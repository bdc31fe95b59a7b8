/*
 * Boots a client against a main script that a test writes and checks how the host and that script
 * work together, from the first Init call through frames, pauses, errors and reloads. Settings and
 * scripts are put in place before Boot() or Launch(), which read them, and Step() then moves the
 * client on by whole frames. Results come back in two ways: Eval() gives a Lua expression as text,
 * and Logged holds what the client logged. A script written after the boot counts only once
 * Loading is entered again.
 */
#include "boot/GameClient.h"
#include "core/GameStateMachine.h"
#include "core/config/GameConfig.h"
#include "engine/world/Application.h"
#include "engine/world/SceneObject.h"
#include "engine/world/Scenes.h"
#include "engine/world/World.h"
#include "script/GameScriptManager.h"
#include "script/ScriptManager.h"
#include "support/TestClient.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using engine::World;
using std::string_literals::operator""s;

/// Notes every MainTable call in the global `calls`.
constexpr const char* kRecordingMain = R"(
    calls = {}
    function note(...) table.insert(calls, table.concat({...}, ":")) end
    function taken() local text = table.concat(calls, " ") calls = {} return text end
    local counts = {10, 24.5, 40}
    local main = {
        Preload = function() note("Preload") return 40 end,
        UpdatePreload = function() note("UpdatePreload") return table.remove(counts, 1) end,
    }
    for _, name in ipairs{"Init", "Start", "Update", "LateUpdate", "OnPause", "OnFocus", "OnLowMemory"} do
        main[name] = function(flag) if flag == nil then note(name) else note(name, tostring(flag)) end end
    end
    return main
)";

// Both bases have a member named Run, and the one of testing::Test is private, so the fixture has
// to name the client's; without that the calls of Run in the tests would be ambiguous.
class BootTest : public testing::Test, public test::TestClient {
protected:
    // Static, so that it can be handed to StepUntil as a plain predicate.
    static bool IsPlaying() { return GameStateMachine::Instance().IsIn(GameStateID::Playing); }
    using TestClient::Run;
};

// The recording script's Preload gives the total, 40, and its UpdatePreload gives 10, 24.5 and
// then 40. It is therefore polled three times, and Start follows the poll that reaches the total.
TEST_F(BootTest, CallsTheMainTableInOrderAndHandsOverTheCollector) {
    Config["FPS"] = "45";
    WriteScript("main", kRecordingMain);
    Boot();
    // taken() also empties the record, so each later check sees only the calls made since the one
    // before.
    EXPECT_EQ(Eval("taken()"), "Init Preload UpdatePreload UpdatePreload UpdatePreload Start");
    EXPECT_EQ(Eval("collectgarbage('isrunning')"), "false");
    EXPECT_EQ(engine::Application::TargetFrameRate, 45);

    // The callbacks write their seconds with two decimals, so that float rounding cannot change
    // the recorded text.
    Run(R"(
        local host = VantorClient.HostLuaDelegate.initstance
        host:setLuaToHostTickCallBack(function(seconds) note("tick", ("%.2f"):format(seconds)) end)
        host:setLuaToHostFixedCallBack(function(seconds) note("fixed", ("%.2f"):format(seconds)) end)
        host:setLuaToHostLateCallBack(function() note("late") end)
        host:setLuaToHostAppPauseCallBack(function(paused) note("paused", tostring(paused)) end)
    )");
    // A frame of 0.04 seconds holds two fixed steps of 0.02. They run before Update, and the tick
    // and late callbacks come after it.
    Step(1, 0.04f);
    EXPECT_EQ(Eval("taken()"), "fixed:0.02 fixed:0.02 Update tick:0.04 late");

    // The frame above recorded no LateUpdate of the MainTable; here it comes from a direct call on
    // the state machine.
    Run("VantorClient.GameStateMachine.GetInstance():LateUpdate()");
    // A pause reaches the MainTable first and then the registered callback, hence two entries for
    // one event.
    World::SendPause(true);
    World::SendFocus(false);
    World::SendLowMemory();
    EXPECT_EQ(Eval("taken()"), "LateUpdate OnPause:true paused:true OnFocus:false OnLowMemory");
}

// The launcher's choice lives in the static fields of GameConfig, set here before the boot as the
// launcher would leave them. Only the key is chosen and no address, so secret_key changes while
// admin_url stays as packaged.
TEST_F(BootTest, TheLaunchersChoiceReplacesThePackagedServer) {
    Config.insert({{"ServerUrl", "file:///packaged/"}, {"SecretKey", "packaged"}, {"Login", "login"}});
    GameConfig::channelID = 7;
    GameConfig::key = "chosen";
    Boot();
    EXPECT_EQ(GameConfig::GetServerConfig("admin_url"), "file:///packaged/");
    EXPECT_EQ(GameConfig::GetServerConfig("secret_key"), "chosen");
    EXPECT_EQ(GameConfig::GetServerConfig("api_login"), "login");
    // Nothing in the configuration gives this value, and it reads as an empty string instead of
    // failing.
    EXPECT_EQ(GameConfig::GetServerConfig("api_key"), "");
}

// Init is a number here, so it counts as not found and is logged once. The missing Update is not
// logged at all, or every frame would add a line.
TEST_F(BootTest, AnEmptyMainTableReachesPlayingAndIsThenLeftInPeace) {
    Config["Splash"] = "-1";
    WriteScript("main", "return {Init = 5}");
    Boot();
    Step(3);
    EXPECT_EQ(Logged.Count("ScriptManager : Function Init Not Found!"), 1);
    EXPECT_FALSE(Logged.Has("Function Update Not Found"));
    EXPECT_FALSE(Logged.Has("SplashState"));
}

// With no earlier copy to fall back on, the player is told why, once, and the boot does not try again.
TEST_F(BootTest, AMainThatGivesNoTableStaysInLoadingAndSaysWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"function __G__TRACKBACK__() heard = true end error('broken')", "main:1: broken"},
        {"return 5", "it returned a number, not a table"},
        {"return \"{}\"", "it returned a string, not a table"},
    };
    for (const auto& [main, why] : cases) {
        Logged.Clear();
        WriteScript("main", main);
        // This compares pointers, not text, and is true in the first round only. The client is
        // launched once, and the later rounds enter Loading again in the same client.
        if (main == cases[0].first)
            Launch();
        else
            GameStateMachine::Instance().ChangeState(GameStateID::Loading);
        ASSERT_TRUE(StepUntil([&] { return Logged.Has("ScriptManager: Load main.lua Error! "s + why); })) << main;
        // Many more frames, so that a second attempt would have time to show up in the counts
        // below.
        Step(200);
        EXPECT_TRUE(GameStateMachine::Instance().IsIn(GameStateID::Loading));
        EXPECT_EQ(
            Logged.Count("The game cannot start: its scripts cannot be loaded: main.lua: "s + why, Severity::Error), 1);
        // One entry into the state plus one failed load make 2; a silent retry would raise the
        // sum.
        EXPECT_EQ(Logged.Count("LoadingState Enter!") + Logged.Count("Load main.lua Error!"), 2);
        EXPECT_FALSE(ScriptManager::Instance().CallFunction("Init"));
        // The first script's handler would set this global. An unset global reads as nil, so the
        // failed load has left no trace of that handler.
        EXPECT_EQ(Eval("heard"), "nil");
    }
}

// Every part fails in turn: Update raises an error, and so does the handler that is told of it.
// The handler counts before it raises, so two frames give heard = 2, and ticks = 2 shows that the
// late callback still ran in both.
TEST_F(BootTest, ScriptErrorsReachTheHandlerOnceAndNeverStopTheFrame) {
    WriteScript("main", R"(
        heard, ticks = 0, 0
        function __G__TRACKBACK__(message) heard = heard + 1 error("the handler fails too") end
        VantorClient.HostLuaDelegate.initstance:setLuaToHostLateCallBack(function() ticks = ticks + 1 end)
        return {Update = function() error("in update") end}
    )");
    Boot();
    // The late callback may already have run in frames of the boot, so its count starts again
    // here.
    Run("ticks = 0");
    Step(2);
    EXPECT_EQ(Eval("heard .. ' ' .. ticks"), "2 2");
    // The log tells the same error once whole, and then only counts it; so too the handler's own.
    EXPECT_EQ(Logged.Count("in update\nstack traceback:", Severity::Warning), 1);
    EXPECT_EQ(Logged.Count("the handler fails too\nstack traceback:", Severity::Warning), 1);

    // An error in a host callback is logged under the callback's own text and with severity Info,
    // unlike the errors of the MainTable above.
    Run("VantorClient.HostLuaDelegate.initstance:setLuaToHostTickCallBack(function() error('x') end)");
    Step();
    EXPECT_EQ(Logged.Count("tick回调Error", Severity::Info), 1);
}

// The first script's tick callback adds a child to a scene object in each call. That object lives
// outside the Lua state, so its child count still tells after the reload whether an old callback
// runs.
TEST_F(BootTest, EnteringLoadingAgainReloadsTheScripts) {
    WriteScript("main", R"(
        version = 1
        local frames = Engine.SceneObject("frames of version 1").transform
        VantorClient.HostLuaDelegate.initstance:setLuaToHostTickCallBack(function()
            Engine.SceneObject("tick").transform.parent = frames
        end)
        return {Update = function() VantorClient.GameStateMachine.GetInstance():ChangeState(10) end}
    )");
    Boot();
    // Written after the boot, so only the reload reads it. It copies version before setting it:
    // "2nil" below means that the old global was gone and the scripts started from fresh globals.
    WriteScript("main", "leftover = version version = 2 return {}");
    Step(2);
    const engine::Transform& frames = engine::SceneObject::Find("frames of version 1")->GetTransform();
    // Taken once the old scripts have asked for the change of state. An old callback that outlived
    // the reload would raise the count by the time the client is playing again.
    const int ticksOfOldScripts = frames.GetChildCount();
    ASSERT_TRUE(StepUntil(IsPlaying));
    EXPECT_EQ(Eval("version .. tostring(leftover)"), "2nil");
    EXPECT_EQ(frames.GetChildCount(), ticksOfOldScripts);
}

// The spelling of the name picks the folder: with a slash the module comes from the configuration
// folder, with a dot from the scripts.
TEST_F(BootTest, RawModulesComeFromTheScriptOrTheConfigurationFolder) {
    Config["ScriptConfigPath"] = Save.GetPath();
    Save.Write("config/item.lua", "return 'configuration'");
    WriteScript("config/item", "return 'script'");
    // The file starts with a UTF-8 byte order mark, which has to be skipped before the text is
    // compiled. The chunk returns its arguments, and so the name that require passes to it.
    WriteScript("Upper", "\xEF\xBB\xBFreturn ...");
    Boot();
    EXPECT_EQ(Eval("require('config/item') .. ' ' .. require('config.item')"), "configuration script");
    EXPECT_EQ(Eval("require('Upper')"), "Upper");
    EXPECT_TRUE(Logged.Has("大写脚本名字:Upper"));
    // require raises an error for a missing module, and pcall turns it into false.
    EXPECT_EQ(Eval("pcall(require, 'absent')"), "false");
}

TEST_F(BootTest, ScriptsDriveTheCollectorAndCallTheMainTable) {
    WriteScript("main", "return {Add = function(a, b) return (a or 0) + (b or 0) end}");
    Boot();
    // select(2, ...) skips the success flag that CallFunction gives first. The string takes 1 <<
    // 22 bytes, which is 4096 KB, and is dropped before the collection, so the memory figure must
    // fall by more than 4000. The collector must still be stopped afterwards.
    Run(R"(
        local host = VantorClient.ScriptManager.GetInstance()
        assert(select(2, host:CallFunction("Add", 1, 2, 0)) == 3 and select(2, host:CallFunction("Add", 4)) == 4)
        assert(host:CallFunction("Add") and not host:CallFunction("Absent", 1, 2))
        local _ = ("x"):rep(1 << 22)
        _ = nil
        local before = host:GetMemory()
        host:RunGC(0)
        assert(host:GetMemory() < before - 4000 and not collectgarbage("isrunning"))
    )");
}

// A second host would call the MainTable too, so two frames would record more than two Updates, or
// a new Init.
TEST_F(BootTest, LoadingTheHostsSceneAgainKeepsTheOneHost) {
    WriteScript("main", kRecordingMain);
    Boot();
    engine::Scenes::Get().Load("default");
    Run("taken()");
    Step(2);
    EXPECT_EQ(Eval("taken()"), "Update Update");
}

// This host is a component added by hand, without Boot(), and its script lies in another folder.
// The script sees no VantorClient table, and the frame rate is 60 with none configured.
TEST_F(BootTest, TheReducedHostRunsPlainScripts) {
    App.Write("_Scripts/main.lua", "return {IsPlain = function() return VantorClient == nil end}");
    engine::SceneObject::Create("host").AddComponent<GameClient>();
    Step();
    bool isPlain = false;
    EXPECT_TRUE(GameScriptManager::Instance().CallFunctionFor("IsPlain", isPlain) && isPlain);
    EXPECT_EQ(engine::Application::TargetFrameRate, 60);
}

} // namespace
} // namespace vantor
