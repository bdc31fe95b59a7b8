#include "engine/java/jni/JniJavaSide.h"

#include "core/GameTool.h"
#include "core/config/GameConfig.h"
#include "engine/java/Java.h"
#include "engine/java/jni/JniScope.h"
#include "engine/world/Application.h"
#include "support/ProjectPaths.h"
#include "support/TestClient.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <jvmti.h>

#include <thread>

namespace vantor::engine {
namespace {

using OptionalText = std::optional<std::string>;

/// A process can only ever have one JVM. It checks every JNI call, and aborts on a bad one.
JavaVM& GetMachine() {
    static JavaVM& machine = []() -> JavaVM& {
        std::string texts[] = {fmt::format("-Djava.class.path={}:{}", test::BuildPath("src/vantor_player.jar"),
                                           test::BuildPath("tests/test_activity.jar")),
                               "-Xcheck:jni",
                               "-Xint",
                               "-Xmx64m",
                               "-XX:+UseSerialGC",
                               "-XX:-UsePerfData"};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts)
            options.push_back({text.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        JavaVM* created = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&created, &env, &arguments) != JNI_OK)
            throw std::runtime_error("cannot start a JVM");
        return *created;
    }();
    return machine;
}

/// The global references, and the local ones of this thread, which stays attached and so would keep a leaked one. A
/// thread of the JVM's own that waits in a native method holds its arguments as local references, which come and go.
int CountReferences() {
    struct Count {
        jlong thread = 0;
        int references = 0;
    } count;
    {
        const JniScope java(GetMachine());
        const jclass threads = java.Checked<&JNIEnv::FindClass>("java/lang/Thread");
        const jobject current = java.Checked<&JNIEnv::CallStaticObjectMethod>(
            threads, java.Checked<&JNIEnv::GetStaticMethodID>(threads, "currentThread", "()Ljava/lang/Thread;"));
        count.thread = java.Checked<&JNIEnv::CallLongMethod>(current, java.GetMethod(current, "getId", "()J"));
    }
    jvmtiEnv* tools = nullptr;
    GetMachine().GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
    jvmtiCapabilities capabilities{};
    capabilities.can_tag_objects = 1;
    tools->AddCapabilities(&capabilities);
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info, jlong,
                                           jlong, jlong, jlong*, jlong*, jint, void* data) -> jint {
        Count& count = *static_cast<Count*>(data);
        count.references += kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL ||
                            (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info->jni_local.thread_id == count.thread);
        return 0;
    };
    EXPECT_EQ(tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count), JVMTI_ERROR_NONE);
    return count.references;
}

struct JniJavaSideTest : testing::Test, test::TestClient {
    JniJavaSideTest() {
        const JniScope java(GetMachine());
        const jclass activity = java.Checked<&JNIEnv::FindClass>("TestActivity");
        java.Checked<&JNIEnv::CallStaticVoidMethod>(
            activity, java.Checked<&JNIEnv::GetStaticMethodID>(activity, "install", "()V"));
        Java::SetSide(std::make_unique<JniJavaSide>(GetMachine()));
        WriteScript("main", R"lua(
            Tool, Sdk = VantorClient.GameTool, VantorClient.SdkHelper.GetInstance()
            local heard = {}
            local function hear(name, map)
                local pairs_ = {}
                for key, value in pairs(map) do table.insert(pairs_, key .. "=" .. value) end
                table.sort(pairs_)
                table.insert(heard, name .. "(" .. table.concat(pairs_, ",") .. ")")
            end
            function take() local all = table.concat(heard, " ") heard = {} return all end
            local main = {OnSDKEvent = hear, OnCropImage = function(map) hear("crop", map) end}
            return setmetatable(main, {__index = function() return function() end end}))lua");
    }

    using TestClient::Run;

    static OptionalText TakeNotes() { return GameTool::CallAndroidFunc<OptionalText>("takeNotes"); }
    static void Send(const std::string& text) { GameTool::CallAndroidFunc("sendFromAnotherThread", {text}); }
};

TEST_F(JniJavaSideTest, StartUpAsksTheActivityAndItsEventsWaitForPlaying) {
    for (const char* early : {"SwitchAccount", "LogoutFail", "ImageCrop#{}", "LogoutSuccess"})
        Send(early);
    Boot();
    EXPECT_THAT(TakeNotes().value(), testing::StartsWith("hideSplash[] getImei[] getSubChannelId[]"));
    EXPECT_EQ(GameConfig::GetClientConfig("imei"), "860000000000001");
    EXPECT_EQ(GameConfig::GetClientConfig("SubChannelId"), "42");

    for (const char* expected : {"", "SwitchAccount()", "LogoutFail()", "LogoutSuccess()", ""}) {
        EXPECT_EQ(Eval("take()"), expected);
        Step();
    }
}

TEST_F(JniJavaSideTest, EveryKindOfMessageReachesTheScripts) {
    Boot();
    const std::pair<const char*, const char*> rows[] = {
        {R"(AuthSuccess#{"uid":"7","vip":3,"ok":true,"token":"s3cr#t"})",
         "AuthSuccess(ok=True,token=s3cr#t,uid=7,vip=3)"},
        {R"(AuthSuccessAgain#{"rate":1.5,"none":null,"deep":{"a":1}})", "AuthSuccess(rate=1.5)"},
        {"AuthSuccess", "AuthSuccess()"},
        {"SwitchAccount", "SwitchAccount()"},
        {"SwitchAccount#{}", ""},
        {R"(LogoutSuccess#{"a":1})", "LogoutSuccess()"},
        {"LogoutFail", "LogoutFail()"},
        {"LogoutFailed", ""},
        {R"(PreCallSDKPay#{"名":"你好😀"})", "PreCallSDKPay(名=你好😀)"},
        {"PreCallSDKPay#{broken", "PreCallSDKPay()"},
        {R"(ImageCrop#{"path":"/a.png"})", "crop(path=/a.png)"},
        {"QuitGame#", ""},
        {"", ""},
    };
    for (const auto& [message, heard] : rows) {
        Send(message);
        EXPECT_EQ(Eval("take()"), "") << "not before the next frame";
        Step();
        EXPECT_EQ(Eval("take()"), heard) << message;
    }
    EXPECT_EQ(Logged.Count("================> OnNativeMessage : "), std::size(rows));
    EXPECT_EQ(Logged.Count("has no valid JSON part"), 2);
    EXPECT_FALSE(Logged.Has("s3cr"));

    EXPECT_FALSE(Application::IsQuitting());
    Send("QuitGame");
    Step();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(JniJavaSideTest, ArgumentsAndResultsKeepTheirOrderAndKinds) {
    Boot();
    TakeNotes();
    Run(R"(Sdk:CallSDKPay("a", "b", "宝石", "d", 600, 10, 2, -2147483648, "i", "j", "k", "😀", 35, "n", "o", "p", "q")
           Tool.CallAndroidFunc("Foo", true, {}, 3.0, nil, "x", print)
           Tool.CallAndroidFunc("Foo", "3")
           Tool.CallAndroidFuncOnUIThread("Foo", false, 4, "y")
           Tool.SetScreenBrightValue(0.25))");
    EXPECT_EQ(TakeNotes(), "CallSDKPay[a, b, 宝石, d, 600, 10, 2, -2147483648, i, j, k, 😀, 35, n, o, p, q] "
                           "Foo[true, 3, x] Foo of a text[3] ui:Foo[false, 4, y] ui:brightness[0.25]");
    EXPECT_EQ(Eval("Sdk:CheckFunction('known') and not Sdk:CheckFunction('other') and Tool.CheckSimulator()"), "true");
    EXPECT_EQ(Eval("Tool.GetDeviceTemperature()"), "36.5");
    EXPECT_EQ(Eval("Tool.CallPreSDKPay()"), "nil");
}

TEST_F(JniJavaSideTest, TextCrossesUnharmedFromAnyThread) {
    std::thread([] {
        EXPECT_TRUE(GameTool::CallAndroidFunc<bool>("isGreeting", {"你好😀"}));
        EXPECT_EQ(GameTool::CallAndroidFunc<OptionalText>("getGreeting"), "你好😀");
        for (const std::string& text : {std::string(), std::string("a\0b", 3)})
            EXPECT_EQ(GameTool::CallAndroidFunc<OptionalText>("echo", {text}), text);
        EXPECT_EQ(GameTool::CallAndroidFunc<OptionalText>("echo", {"a\xFF"}), "a\uFFFD");
    }).join();
}

TEST_F(JniJavaSideTest, FailuresGiveNeutralResultsOrScriptErrors) {
    Boot();
    const std::array<const char*, 3> neutral[] = {
        {"Tool.GetProcessCpuRate()", "0", "java.lang.IllegalStateException: no counters"},
        {"Tool.IsNotchScreen()", "false", "NoSuchMethodError"},
        {"Tool.GetScreenBrightValue()", "0.0", "GetScreenBrightness"},
        {"Tool.CallAndroidFunc('Foo', 1)", "nil", "NoSuchMethodError"},
        {"Tool.CallAndroidFunc('<init>')", "nil", "not the name of a Java method"},
        {"Tool.CallAndroidFunc('\\xFF')", "nil", "not the name of a Java method"},
        {"Tool.CallAndroidFuncOnUIThread('fail')", "nil", "出错了"},
    };
    for (const auto& [call, result, logged] : neutral) {
        Logged.Clear();
        EXPECT_EQ(Eval(call), result) << call;
        TakeNotes();
        EXPECT_EQ(Logged.Count(logged, Severity::Error), 1) << call;
    }
    EXPECT_THAT(Eval("select(2, pcall(Tool.ShowQuitAlert))"), testing::HasSubstr("no dialog"));
    EXPECT_THAT(Eval("select(2, pcall(Tool.SetCrashReportAppInfo, 'a', 'b'))"), testing::HasSubstr("NoSuchMethod"));

    GameTool::CallAndroidFunc("finish");
    EXPECT_FALSE(GameTool::GetDeviceIMEI());
    EXPECT_FALSE(GameTool::CheckSimulator());
    EXPECT_TRUE(Logged.Has("检测模拟器报错:there is no current activity"));
}

TEST_F(JniJavaSideTest, AHundredThousandCallsLeakNoReference) {
    Log::SetEnabled(false);
    const auto call = [](int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_EQ(GameTool::CallAndroidFunc<OptionalText>("echo", {"text"}), "text");
            if (i % 1000 == 0) {
                GameTool::CallAndroidFunc("fail");
                GameTool::CallAndroidFunc("missing");
                GameTool::SetScreenBrightValue(1);
                GameTool::CheckSimulator();
            }
        }
        TakeNotes();
    };
    call(1);
    const int before = CountReferences();
    call(100'000);
    EXPECT_EQ(CountReferences(), before);

    const JniScope java(GetMachine());
    java.ToJava("held");
    EXPECT_GT(CountReferences(), before) << "the count must be able to see a leak";
}

} // namespace
} // namespace vantor::engine
