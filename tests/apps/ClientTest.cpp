// vantor-client as its users see it: the command line, the ways to end it, and the order of its whole life.

#include "base/Files.h"
#include "base/Text.h"
#include "core/config/UserRecord.h"
#include "engine/world/Time.h"
#include "pack/Packer.h"
#include "support/LoopbackPeer.h"
#include "support/Pace.h"
#include "support/Program.h"
#include "support/TestEngine.h"
#include "support/TestServer.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// Each test packs an application into App, runs the real client on it as a process of its own,
// with Save as its save folder, and judges it by exit status, output and the files it leaves.
// Nothing of the client runs inside the test, so signals and crashes reach only the child.
struct ClientTest : testing::Test, test::TestEngine {
    void Install(std::string_view mainScript, StringMap config) const {
        const test::TempFolder source;
        source.Write("main.ab/main.lua", mainScript);
        pack::Content content = pack::Content::Read({source.GetPath()});
        // Replaces whatever configuration was read from the folder, which holds nothing but the
        // script.
        content.config = std::move(config);
        pack::PackApplication(content, App.GetPath());
    }

    /// A game that needs no server.
    void InstallAlone(std::string_view mainScript) const {
        // The script goes into App twice, as this raw file and packed in a bundle. The
        // configuration below turns raw scripts on and points to this folder. One test also uses
        // the file as a path that cannot be a save folder.
        App.Write("scripts/main.lua", mainScript);
        Install(mainScript, {{"GameMode", "dev"},
                             {"Channel360", "true"},
                             {"ResRawMode", "true"},
                             {"ScriptRawMode", "true"},
                             {"ScriptRawPath", "scripts"}});
    }

    /// Packs a content folder of these files into `app`, as vantor-pack does.
    static void InstallContent(const StringMap& files, const test::TempFolder& app) {
        const test::TempFolder source;
        for (const auto& [path, text] : files)
            source.Write(path, text);
        // The configuration is left as the files give it, unlike in Install, so a test can supply
        // a faulty config.json.
        pack::PackApplication(pack::Content::Read({source.GetPath()}), app.GetPath());
    }

    test::Program Start(Words arguments = {}) const {
        // The fixed options go in front, and the test's own follow them. No display is opened, so
        // the tests also run on a machine without a screen.
        arguments.insert(arguments.begin(), {"--app", App.GetPath(), "--save", Save.GetPath(), "--display", "none"});
        return test::Program("vantor-client", std::move(arguments));
    }

    static void ExpectRefusal(test::Program&& client, const std::string& naming) {
        // A refusal is an exit status above 0 and exactly one line of output: ElementsAre with one
        // matcher fails on a second line as well as on none.
        EXPECT_GT(client.Wait(), 0) << naming;
        const std::string output = client.GetOutput();
        EXPECT_THAT(SplitLines(output), ElementsAre(HasSubstr(naming)));
    }

    static std::string ReadRecord(std::string_view key) {
        UserRecord record;
        // Opens the record afresh from what is on disk, so call this once the client has ended and
        // its writes are complete.
        record.InitDB();
        return record.GetString(key);
    }
};

TEST_F(ClientTest, ABadArgumentGetsOneLineThatNamesIt) {
    // The script quits as soon as it loads, so an argument that is wrongly accepted shows up as
    // status 0 instead of a client that runs on.
    InstallAlone("Engine.Application.Quit() return {}");
    // Each value fails for its own reason: "640" has no height, "0x10" is a width of zero and not
    // a hexadecimal number, and 99999999999 does not fit 32 bits.
    const std::pair<const char*, Words> badValues[] = {
        {"--size", {"640", "0x10", "10x10x10", "axb", "99999x10"}},
        {"--step", {"0", "-1", "nan", "inf", "soon"}},
        {"--frames", {"-1", "1.5", "99999999999"}},
        {"--unknown", {"1"}},
    };
    for (const auto& [option, values] : badValues)
        for (const std::string& value : values)
            ExpectRefusal(Start({option, value}), option);
    // An option at the end of the line without its value is refused by its own name; an unknown
    // scene, in the next case, by the name that was given.
    ExpectRefusal(Start({"--frames"}), "--frames");
    ExpectRefusal(Start({"--scene", "nowhere"}), "nowhere");

    const std::string &app = App.GetPath(), &save = Save.GetPath();
    // These lines are written out in full because Start would supply the very options that are
    // absent or wrong here. The last --save names an existing file where a folder is needed.
    const std::pair<const char*, Words> badLines[] = {
        {"--app", {"--save", save}},
        {"--app", {"--app", App / "missing", "--save", save}},
        {"--save", {"--app", app}},
        {"--save", {"--app", app, "--save", App / "scripts/main.lua"}},
        {"--display", {"--app", app, "--save", save, "--display", "wall"}},
    };
    for (const auto& [option, arguments] : badLines)
        ExpectRefusal(test::Program("vantor-client", arguments), option);
    // Checked after all the runs, so it covers each of them: a refused command line leaves nothing
    // in the save folder.
    EXPECT_THAT(ListFiles(save, Depth::All), testing::IsEmpty());
}

TEST_F(ClientTest, AnUnusableConfigurationIsNamedAndNothingIsWritten) {
    // Nothing has been installed yet, so this is the case of an application folder without any
    // configuration.
    ExpectRefusal(Start(), "config.game");

    InstallAlone("Engine.Application.Quit() return {}");
    const std::string whole = App.Read("packaged/config.game");
    // Damage at the front of the file: nothing at all, the first byte gone, the first eight gone,
    // and plain JSON in place of what the packer wrote.
    for (const std::string& damaged : Words{"", whole.substr(1), whole.substr(8), R"({"GameMode":"dev"})"}) {
        App.Write("packaged/config.game", damaged);
        ExpectRefusal(Start(), "config.game");
    }
    // Here info.game is rewritten too, and the configuration is JSON that breaks off after its
    // first key, so the refusal has to come from parsing an incomplete text.
    App.Write("packaged/info.game", R"({"decode": "0"})");
    App.Write("packaged/config.game", R"({"GameMode": )");
    ExpectRefusal(Start(), "config.game");
    EXPECT_THAT(ListFiles(Save.GetPath(), Depth::All), testing::IsEmpty());
}

// Each would otherwise wait for ever at a box that nobody can answer.
TEST_F(ClientTest, AGameThatCannotStartSaysWhyOnceAndEndsWithoutADisplay) {
    // Both are sound, so that a case differs from a working game only in the one thing it is
    // about.
    constexpr const char* kFirstConfig = R"({"GameMode": "dev", "FPS": 60})";
    constexpr const char* kMain = "return {Start = function() Engine.Application.Quit() end}";
    // Pairs a content folder with the words that must explain its failure. The five are a main
    // script that returns nothing, no scripts at all, a module that cannot be found, a file name
    // in the wrong case and a misspelt configuration key.
    const std::pair<StringMap, const char*> kCases[] = {
        {{{"config.json", kFirstConfig}, {"scripts.ab/main.lua", "local main = {} function main.Start() end"}},
         R"(main.lua: it returned nothing, not a table: end it with the table of its functions, as in "return main")"},
        {{{"config.json", kFirstConfig}}, "no bundle holds scripts: the game starts with main.lua in a bundle"},
        {{{"config.json", kFirstConfig}, {"scripts.ab/main.lua", "local ui = require('ui')\nreturn {}"}},
         "main.lua: main:1: module 'ui' not found"},
        {{{"config.json", kFirstConfig}, {"scripts.ab/Main.lua", kMain}},
         "scripts.ab/Main.lua differs from main.lua only by case"},
        {{{"config.json", R"({"GameMod": "dev", "FPS": 60})"}, {"scripts.ab/main.lua", kMain}},
         R"(Give "ServerUrl" in config.json, the update service's address, or "GameMode": "dev" to play without )"
         R"(the service; config.json has "GameMod": did you mean "GameMode"?)"},
    };
    for (const auto& [files, why] : kCases) {
        // Fresh folders for each case, so that no bundle or saved file of an earlier one can hide
        // or cause a failure.
        const test::TempFolder app, save;
        InstallContent(files, app);
        test::Program client("vantor-client", {"--app", app.GetPath(), "--save", save.GetPath(), "--display", "none"});
        // Exactly 1, where ExpectRefusal accepts any status above 0: the client did begin, and
        // then gave up.
        EXPECT_EQ(client.Wait(), 1) << why;
        const std::string output = client.GetOutput();
        EXPECT_THAT(output, HasSubstr("[error] The game cannot start: ")) << output;
        EXPECT_THAT(output, HasSubstr(why)) << output;
        // The first and last places where the words occur are the same, so they occur once.
        EXPECT_EQ(output.find("The game cannot start"), output.rfind("The game cannot start")) << output;
    }
}

TEST_F(ClientTest, FramesAndStepSetTheClock) {
    // OnQuit does the telling, so the numbers are those of the very last frame.
    InstallAlone(R"(return {OnQuit = function()
        print(("%d frames, %.0f s"):format(Engine.Time.frameCount, Engine.Time.time))
    end})");
    // How many frames the boot takes depends on its loading thread, and only loaded scripts can tell anything.
    for (int frames = 4; frames < 100'000'000; frames *= 8) {
        // Tries 4, 32, 256 frames and so on, until the scripts are loaded before the quit. The
        // largest try is 67108864, and one more multiplication still fits an int.
        test::Program client = Start({"--frames", std::to_string(frames), "--step", "0.25"});
        ASSERT_EQ(client.Wait(), 0) << client.GetOutput();
        // No output means that the frames ran out during the boot, which is no failure but a
        // reason to try eight times as many.
        if (const std::string output = client.GetOutput(); !output.empty()) {
            // All the counts are multiples of 4 and a step is a quarter of a second, so the
            // division has no remainder: 32 frames give 8 s.
            EXPECT_EQ(output, fmt::format("{} frames, {} s\n", frames, frames / 4));
            return;
        }
    }
    FAIL() << "the scripts were never told of the quit";
}

TEST_F(ClientTest, ASignalEndsTheFrameAndLetsTheScriptsSave) {
    // The first frame stays open until the test says so.
    InstallAlone(R"(
        local record, folder = VantorClient.UserRecord.GetInstance(), VantorClient.AssetConfig.PersistentDataPath
        local steps, waited = record:GetString("steps", ""), false
        VantorClient.HostLuaDelegate.initstance:setLuaToHostLateCallBack(function()
            if steps:sub(-1) == "U" then steps = steps .. "L" end
        end)
        return {
            Update = function()
                if waited then return end
                waited = true
                print("in a frame")
                repeat until os.remove(folder .. "sent")
                steps = steps .. "U"
            end,
            OnQuit = function() record:SetString("steps", steps .. "Q") end,
        })");
    // SIGTERM lets the script that runs finish its frame.
    test::Program terminated = Start();
    // The signal must arrive while Update runs, so the test waits for the line that Update prints
    // before it begins to loop.
    terminated.AwaitOutput("in a frame");
    terminated.Signal(SIGTERM);
    // Written after the signal, so the script can leave its loop only once the client has been
    // told to stop.
    Save.Write("sent", "");
    EXPECT_EQ(terminated.Wait(), 0) << terminated.GetOutput();
    // U shows that Update ran to its end, L that the late callback still followed in that frame,
    // and Q that OnQuit could save.
    EXPECT_EQ(ReadRecord("steps"), "ULQ");

    // Ctrl-C stops it where it is, and says where that is; the scripts still save.
    test::Program interrupted = Start();
    // The second run starts from the saved "ULQ". The file "sent" is gone, as the first run
    // removed it to leave its loop, so this loop has no end of its own.
    interrupted.AwaitOutput("in a frame");
    interrupted.Signal(SIGINT);
    EXPECT_EQ(interrupted.Wait(), 0) << interrupted.GetOutput();
    EXPECT_THAT(
        interrupted.GetOutput(),
        HasSubstr("[script error] main:12: interrupted\nstack traceback:\n\tmain:12: in function 'main.Update'"));
    // Only a Q is added: Update was broken off before its U, and the late callback adds an L only
    // after a U.
    EXPECT_EQ(ReadRecord("steps"), "ULQQ");
}

TEST_F(ClientTest, ASecondSignalEndsAScriptThatNeverReturns) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the thread sanitizer holds a signal back until the thread calls into a library";
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
    // Compilers announce the sanitizer in two ways, by a macro or through __has_feature. The
    // second needs an #if of its own, as a compiler without __has_feature could not parse it as
    // part of the first condition.
    GTEST_SKIP() << "the thread sanitizer holds a signal back until the thread calls into a library";
#endif
#endif
    // It catches the interruption and goes on.
    InstallAlone(R"(return {Update = function()
        print("looping")
        while true do
            local _, why = pcall(function() while true do end end)
            print("caught " .. why)
        end
    end})");
    // The first signal is SIGINT both times, and the second one differs, to show that either kind
    // can end the client.
    for (const int second : {SIGINT, SIGTERM}) {
        test::Program client = Start();
        client.AwaitOutput("looping");
        client.Signal(SIGINT);
        // Two signals of one kind that are both pending are one.
        client.AwaitOutput("caught main:4: interrupted");
        // Sent only after the script has reported the first interruption, which proves that one
        // was delivered and swallowed by pcall.
        client.Signal(second);
        // The status follows the shell's convention for death by a signal, 128 plus its number:
        // 130 for SIGINT and 143 for SIGTERM.
        EXPECT_EQ(client.Wait(), 128 + second) << client.GetOutput();
    }
    // Of two kinds that are both pending, the kernel chooses which comes first; either way the second ends it.
    test::Program client = Start();
    client.AwaitOutput("looping");
    client.Signal(SIGTERM);
    client.Signal(SIGINT);
    // The status names whichever signal came second, so both numbers are right.
    EXPECT_THAT(client.Wait(), testing::AnyOf(128 + SIGINT, 128 + SIGTERM)) << client.GetOutput();
}

TEST_F(ClientTest, AStopSignalLetsACallThatWaitsGoOn) {
    const std::string pipe = Save / "pipe";
    // A named pipe makes the script wait in a system call, first in the open and then in the read,
    // for as long as the test likes.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    InstallAlone(R"(return {Start = function()
        local line, why = io.open(VantorClient.AssetConfig.PersistentDataPath .. "pipe"):read("l")
        print("read: " .. tostring(line or why))
    end})");
    test::Program client = Start();
    // Opening without waiting succeeds once the client has the pipe open for reading.
    const double deadline = engine::Time::GetRealTime() + test::Patience(120);
    int writer = -1;
    // With O_NONBLOCK, opening the writing end fails with ENXIO while nobody has the pipe open for
    // reading. Any other error means that something else is wrong, and ends the test at once.
    while ((writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK)) < 0) {
        ASSERT_EQ(errno, ENXIO);
        ASSERT_LT(engine::Time::GetRealTime(), deadline) << client.GetOutput();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Then it reads, and sleeps in the read until there is something to read. A kernel that does not say where a
    // process sleeps says only that it sleeps.
    const auto isReading = [process = fmt::format("/proc/{}/", client.GetId())] {
        std::string where, number, name, state;
        std::ifstream(process + "wchan") >> where;
        // The line starts with the process number, the name in brackets and the state. Reading by
        // words works because the program's name has no space in it.
        std::ifstream(process + "stat") >> number >> name >> state;
        return Contains(where, "pipe_read") || (where == "0" && state == "S");
    };
    while (!isReading()) {
        ASSERT_LT(engine::Time::GetRealTime(), deadline) << client.GetOutput();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Once the signal has been taken, the read has been either failed or resumed; data that came first would be read.
    client.Signal(SIGTERM);
    // Signals can wait for one thread (SigPnd) or for the whole process (ShdPnd), so both masks
    // are joined. Signal n is bit n - 1 of a hexadecimal number: SIGTERM is 15, hence bit 14, or
    // 4000. Both labels are seven characters long, which is what substr cuts off.
    const auto isPending = [status = fmt::format("/proc/{}/status", client.GetId())] {
        std::ifstream file(status);
        std::uint64_t pending = 0;
        for (std::string line; std::getline(file, line);)
            if (line.starts_with("SigPnd:") || line.starts_with("ShdPnd:"))
                pending |= std::stoull(line.substr(7), nullptr, 16);
        return (pending & (1ull << (SIGTERM - 1))) != 0;
    };
    while (isPending()) {
        ASSERT_LT(engine::Time::GetRealTime(), deadline) << client.GetOutput();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Had the signal made the read fail, the script would now hold an error text instead of this
    // line. That is why nothing is written before the signal has been taken.
    ASSERT_EQ(::write(writer, "line\n", 5), 5);
    ::close(writer);
    EXPECT_EQ(client.Wait(), 0) << client.GetOutput();
    // The script prints the line if it got one and otherwise the reason, so a failed read would
    // show here by its error.
    EXPECT_THAT(client.GetOutput(), HasSubstr("read: line\n"));
}

TEST_F(ClientTest, InTheDevModeAScriptErrorReachesStandardErrorWithItsTraceback) {
    // The error is raised in a local function called from Start, so the traceback has a name to
    // show. Update then quits, which ends the run although Start has failed.
    constexpr const char* kWrongArgument = R"(
        local function place(transform) transform:SetPosition("left", 0, 0) end
        return {
            Start = function() place(Engine.SceneObject("hero").transform) end,
            Update = function() Engine.Application.Quit() end,
        })";
    // A game's first configuration leaves the log off; with it on, the error is not told twice.
    for (const StringMap& config : {StringMap{{"GameMode", "dev"}, {"FPS", "60"}},
                                    StringMap{{"GameMode", "dev"}, {"FPS", "60"}, {"LogEnable", "true"}}}) {
        // Packs into the same App again, so the second round differs from the first only by its
        // configuration.
        Install(kWrongArgument, config);
        test::Program client = Start();
        ASSERT_EQ(client.Wait(), 0) << client.GetOutput();
        const std::string output = client.GetOutput();
        EXPECT_THAT(output, HasSubstr("SetPosition")) << output;
        EXPECT_THAT(output, HasSubstr("stack traceback:")) << output;
        // The name of the calling function shows that the traceback leads back into the script and
        // does not stop at the engine's method.
        EXPECT_THAT(output, HasSubstr("'place'")) << output;
        EXPECT_EQ(output.find("stack traceback:"), output.rfind("stack traceback:")) << output;
    }
}

TEST_F(ClientTest, AnErrorInEveryFrameIsToldOnceAndThenCounted) {
    // Update fails in each of its 200 calls, the last one included, because the quit that it asks
    // for does not stop the function before the error.
    constexpr const char* kFailingUpdate = R"(
        local calls = 0
        return {
            Update = function()
                calls = calls + 1
                if calls == 200 then Engine.Application.Quit() end
                error("no such hero")
            end,
            OnQuit = function() print("calls " .. calls) end,
        })";
    // Runs with the log off and on, since an error that is told through two channels would be
    // counted twice.
    for (const StringMap& config : {StringMap{{"GameMode", "dev"}, {"FPS", "60"}},
                                    StringMap{{"GameMode", "dev"}, {"FPS", "60"}, {"LogEnable", "true"}}}) {
        Install(kFailingUpdate, config);
        test::Program client = Start({"--step", "0.02"});
        ASSERT_EQ(client.Wait(), 0) << client.GetOutput();
        const std::string output = client.GetOutput();
        EXPECT_EQ(output.find("stack traceback:"), output.rfind("stack traceback:")) << output;
        // Starts calls at -1, so that output without the closing line of the script fails the
        // comparison with 200.
        int told = 0, calls = -1;
        for (const std::string_view line : SplitLines(output)) {
            constexpr std::string_view kCount = "(the same error ";
            // A line that reports a count adds that number, and a line that shows the error itself
            // adds one. Counts are looked for first, so that a line with both is not added twice.
            // A number that cannot be read adds -1000, which spoils the total.
            if (const std::size_t count = line.find(kCount); count != line.npos)
                told += ParseNumber<int>(Split(line.substr(count + kCount.size()), ' ').front()).value_or(-1000);
            else if (Contains(line, "main:7: no such hero"))
                ++told;
            if (line.starts_with("calls "))
                calls = ParseNumber<int>(line.substr(6)).value_or(-1);
        }
        EXPECT_EQ(calls, 200) << output;
        // Nothing may be lost in the shortening: the errors shown and those merely counted must
        // add up to the calls made.
        EXPECT_EQ(told, calls) << output;
    }
}

/// Tells of its start, of the one frame in which everything happens at once, and of its end.
constexpr const char* kTellingMain = R"(
    local V = VantorClient
    local net, voice, record = V.NetManager.GetInstance(), V.VoiceManager.GetInstance(), V.UserRecord.GetInstance()
    local host, link, isConnected, busyFrame, last = V.HostLuaDelegate.initstance

    local function tell(what) print("script: " .. what) end
    local function in_frame(what)
        return function()
            if Engine.Time.frameCount == busyFrame and what ~= last then tell(what) end
            last = what
        end
    end
    tell("main")

    local main = {OnSDKEvent = in_frame("OnSDKEvent"), LateUpdate = in_frame("LateUpdate")}
    local preloaded = 0
    function main.Init() tell("Init, network " .. (pcall(net.Update, net) and "on" or "off")) end
    function main.Preload() tell("Preload") return 2 end
    function main.UpdatePreload() tell("UpdatePreload") preloaded = preloaded + 1 return preloaded end

    function main.Start()
        tell("Start, collector " .. (collectgarbage("isrunning") and "on" or "off"))
        net:RegisterLuaHandler(function() isConnected = true end, nil, nil, nil)
        link = net:Connect("127.0.0.1", V.GameConfig.GetClientConfigInt("GamePort", 0))
        voice:Start()
        voice:InitEngine("id", "key", 0)
        voice:SetDownloadRecordFileCompleteCallback(in_frame("voice"))
        voice:StartRecord(1)
    end

    function main.Update()
        in_frame("Update")()
        net:Update()
        if busyFrame then Engine.Application.Quit() end
    end

    host:setLuaToHostFixedCallBack(in_frame("fixed"))
    host:setLuaToHostTickCallBack(in_frame("tick"))
    host:setLuaToHostLateCallBack(function()
        in_frame("late")()
        if isConnected and not busyFrame then
            busyFrame = Engine.Time.frameCount + 1
            V.SdkHelper.GetInstance():CallSDKLogout()
            voice:DownloadFile("0")
        end
    end)

    function main.OnQuit()
        tell("OnQuit, collector " .. (collectgarbage("isrunning") and "on" or "off"))
        net:SendLuaProtobuf(link, 1, "save me")
        net:SendLuaProtobuf(link, 2, "goodbye")
        record:SetString("quit", "kept")
    end

    return setmetatable(main, {__gc = function()
        tell("finaliser")
        record:SetString("finaliser", "kept")
    end})
)";

/// The states, funnel reports, Java-side messages and tellings of the script, in the order they were written.
Words ReadStory(std::string_view output) {
    // Each pair is the text before and after the part that is wanted. A split line holds no line
    // break, so for the pairs that end in one, find gives npos and substr takes the whole rest.
    constexpr std::pair<std::string_view, std::string_view> kFrames[] = {
        {"VantorClient ", "State Enter!"}, {"发送打点 : ", " ,"}, {"OnNativeMessage : ", "\n"}, {"script: ", "\n"}};
    Words story;
    for (const std::string_view line : SplitLines(output))
        for (const auto& [before, after] : kFrames)
            if (const std::size_t at = line.find(before); at != line.npos) {
                const std::string_view rest = line.substr(at + before.size());
                story.emplace_back(rest.substr(0, rest.find(after)));
            }
    return story;
}

TEST_F(ClientTest, StartsRunsItsFramesAndStopsInOrder) {
    // The update service and the game server both belong to the test, which passes their address
    // and port to the client through its configuration.
    test::TestServer updates;
    test::LoopbackPeer game;
    // The installed script does nothing, and the one that tells the story comes only with the
    // release below, so a full story proves that the update was fetched and run. The log is on
    // because the states are read from it.
    Install("return {}", {{"LogEnable", "true"},
                          {"Splash", "1"},
                          {"UpdateResEnable", "true"},
                          {"ServerUrl", updates.GetUrl()},
                          {"SecretKey", test::TestServer::kSecret},
                          {"GamePort", std::to_string(game.GetPort())}});
    const test::TempFolder release;
    release.Write("main.ab/main.lua", kTellingMain);
    pack::PackRelease(pack::Content::Read({release.GetPath()}), 2, updates.Folder.GetPath());

    // Once connected, the late callback picks the next frame as the busy one and sets off a logout
    // and a voice download for it. In that frame Update asks for the quit, and the callbacks that
    // follow must still be told. Calls repeated in a row, such as several fixed steps, are told
    // once.
    test::Program client = Start({"--step", "0.05"});
    ASSERT_EQ(client.Wait(), 0) << client.GetOutput();
    // The numbers are funnel points.
    ASSERT_EQ(ReadStory(client.GetOutput()),
              (Words{"1", "Splash", "Initial", "FirstEnter", "GetServerInfo", "2", "CheckRes", "GetFileList",
                     "CompareFileList", "UpdateRes", "3", "GetScriptList", "CheckScriptList", "Loading",
                     // The scripts
                     "main", "Init, network off", "4", "Preload", "UpdatePreload", "UpdatePreload", "5", "Playing",
                     "Start, collector on",
                     // One frame, which a quit does not cut short
                     "LogoutSuccess", "fixed", "OnSDKEvent", "Update", "voice", "tick", "late",
                     // The end
                     "OnQuit, collector off", "finaliser"}))
        << client.GetOutput();

    // The link, the record and the recording were all closed after the scripts' last word.
    game.Accept();
    // The client has ended by now, but the connection and the data that it sent are held until the
    // test accepts and reads them. Both messages were sent from OnQuit, and must arrive in that
    // order.
    EXPECT_EQ(game.Read(), (test::LoopbackPeer::Message{1, "save me"}));
    EXPECT_EQ(game.Read(), (test::LoopbackPeer::Message{2, "goodbye"}));
    // No third message: after the goodbye the link is at its end.
    EXPECT_FALSE(game.Read());
    EXPECT_EQ(ReadRecord("quit"), "kept");
    // Written by the finaliser of the script's main table, later than OnQuit, so the record must
    // still be open while the script state is torn down.
    EXPECT_EQ(ReadRecord("finaliser"), "kept");
    // The script started a recording and did not stop it, so the file shows that the shutdown
    // finished it.
    EXPECT_TRUE(FileExists(Save / "record_file/recording1.dat"));
}

} // namespace
} // namespace vantor
