/*
 * Reaches the activity's methods through JNI and takes calls from Java. Call and AskAboutActivity
 * work on the calling thread. Work for the interface thread is stored in WaitingTasks under a
 * number; a NativeTask object carries the number to runOnUiThread, and OnRunTask takes the work
 * out and runs it there. The constructor registers both native methods, so Java can use them only
 * after it. Classes and the activity are looked up for each use, through the loader kept in
 * Classes.
 */
#include "engine/java/jni/JniJavaSide.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Permanent.h"
#include "base/Text.h"
#include "engine/java/Java.h"
#include "engine/java/jni/JniScope.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace vantor::engine {
namespace {

constexpr std::string_view kTaskClass = "com.vantor.player.NativeTask";

/// The work behind the NativeTask objects. Java holds only a number, so a task that is run twice harms nothing.
class WaitingTasks {
public:
    using Task = std::function<void(const JniScope&)>;

    static WaitingTasks& Get() {
        static WaitingTasks& tasks = MakePermanent<WaitingTasks>();
        return tasks;
    }

    jlong Add(Task task) {
        const std::lock_guard lock(mMutex);
        mTasks.emplace(++mLastId, std::move(task));
        return mLastId;
    }

    Task Take(jlong id) {
        const std::lock_guard lock(mMutex);
        // Removes the work in the same step, so a second run with this number gets an empty
        // function. The caller runs the work after the lock is released, so it may add tasks
        // itself.
        const auto entry = mTasks.extract(id);
        return entry ? std::move(entry.mapped()) : nullptr;
    }

private:
    std::mutex mMutex;
    std::map<jlong, Task> mTasks;
    jlong mLastId = 0;
};

/// The body of a native method. No C++ exception may pass through Java's frames.
template <class Body>
void ServeJava(JNIEnv* env, Body&& body) noexcept {
    // Failures end in the log; Java learns nothing of them. Something not derived from
    // std::exception would end the process, as the function is noexcept.
    try {
        JavaVM* machine = nullptr;
        env->GetJavaVM(&machine);
        body(JniScope(*machine));
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

void JNICALL OnSendMessage(JNIEnv* env, jclass, jstring text) {
    ServeJava(env, [&](const JniScope& java) { Java::Post(java.FromJava(text)); });
}

void JNICALL OnRunTask(JNIEnv* env, jclass, jlong id) {
    ServeJava(env, [&](const JniScope& java) {
        if (const WaitingTasks::Task task = WaitingTasks::Get().Take(id))
            task(java);
    });
}

template <class Function>
void Connect(const JniScope& java, jclass type, std::string name, std::string signature, Function* function) {
    const JNINativeMethod method{name.data(), signature.data(), reinterpret_cast<void*>(function)};
    java.Checked<&JNIEnv::RegisterNatives>(type, &method, 1);
}

// A jvalue is a union without a tag, so the member set here must be the kind that GetSignature
// names for the same value: true, 7 and null give ZILjava/lang/String; and fill z, i and l.
jvalue ToJava(const JniScope& java, const JavaValue& value) {
    jvalue converted{};
    if (const auto* flag = std::get_if<bool>(&value))
        converted.z = *flag;
    else if (const auto* whole = std::get_if<std::int32_t>(&value))
        converted.i = *whole;
    else if (const auto* real = std::get_if<float>(&value))
        converted.f = *real;
    else if (const auto* text = std::get_if<std::string>(&value))
        converted.l = java.ToJava(*text);
    else
        converted.l = nullptr;
    return converted;
}

/// Scripts choose the name. JNI would accept that of the constructor, and may abort on bytes that are not its UTF-8.
bool IsMethodName(std::string_view name) {
    const std::u32string characters = DecodeUtf8(name);
    // The constructor's name starts with '<'. JNI's modified UTF-8 writes zero and characters
    // above 0xFFFF in its own way, and U+FFFD is the usual sign of bytes that could not be
    // decoded.
    return std::all_of(characters.begin(), characters.end(), [](char32_t c) { return c && c != '<' && c < 0xFFFD; });
}

JavaValue CallMethod(const JniScope& java, jobject activity, const JavaCall& call) {
    if (!IsMethodName(call.method))
        throw Error("'{}' is not the name of a Java method", call.method);
    // The signature includes the result, so a method found here returns the kind that the switch
    // below relies on.
    const jmethodID method = java.GetMethod(activity, call.method, call.GetSignature());
    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments)
        arguments.push_back(ToJava(java, argument));

    switch (call.result) {
    case JavaKind::Void: java.Checked<&JNIEnv::CallVoidMethodA>(activity, method, arguments.data()); break;
    case JavaKind::Boolean:
        return java.Checked<&JNIEnv::CallBooleanMethodA>(activity, method, arguments.data()) != JNI_FALSE;
    case JavaKind::Int: return java.Checked<&JNIEnv::CallIntMethodA>(activity, method, arguments.data());
    case JavaKind::Float: return java.Checked<&JNIEnv::CallFloatMethodA>(activity, method, arguments.data());
    case JavaKind::String:
        if (const jobject text = java.Checked<&JNIEnv::CallObjectMethodA>(activity, method, arguments.data()))
            return java.FromJava(static_cast<jstring>(text));
        break;
    }
    return {};
}

/// Calls a getter whose result must not be null.
jobject Require(const JniScope& java, jobject object, std::string_view getter) {
    const jobject result = java.Invoke(java->GetObjectClass(object), object, getter, nullptr);
    if (!result)
        throw Error("{} gave null", getter);
    return result;
}

} // namespace

/// Finds the application's classes through their own loader. A thread that native code started sees only those of
/// the system.
class JniJavaSide::Classes {
public:
    // Has to run where FindClass sees the application's classes, such as on a thread that came in
    // from Java. FindClass wants slashes in the name, while loadClass in Find wants dots. The
    // loader gets a global reference, as a local one holds only for this thread and ends with the
    // native call.
    explicit Classes(JavaVM& machine) : mMachine(machine) {
        const JniScope java(machine);
        const jclass player = java.Checked<&JNIEnv::FindClass>(ReplaceAll(kPlayerClass, ".", "/").c_str());
        mLoader = java->NewGlobalRef(java.CallForObject(player, "getClassLoader", "()Ljava/lang/ClassLoader;"));
    }
    // Opens its own scope, since the last owner may be a task that ends on the interface thread.
    ~Classes() { JniScope(mMachine)->DeleteGlobalRef(mLoader); }
    Classes(const Classes&) = delete;
    Classes& operator=(const Classes&) = delete;

    jclass Find(const JniScope& java, std::string_view name) const {
        return java.CallForObject<jclass>(mLoader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;",
                                          java.ToJava(name));
    }

    jobject GetActivity(const JniScope& java) const {
        const jclass player = Find(java, kPlayerClass);
        const jfieldID field = java.Checked<&JNIEnv::GetStaticFieldID>(player, "currentActivity", "Ljava/lang/Object;");
        const jobject activity = java->GetStaticObjectField(player, field);
        if (!activity)
            throw Error("there is no current activity");
        return activity;
    }

private:
    JavaVM& mMachine;
    jobject mLoader = nullptr;
};

JniJavaSide::JniJavaSide(JavaVM& machine) : mMachine(machine), mClasses(std::make_shared<Classes>(machine)) {
    const JniScope java(mMachine);
    Connect(java, mClasses->Find(java, kPlayerClass), "sendMessage", "(Ljava/lang/String;)V", OnSendMessage);
    Connect(java, mClasses->Find(java, kTaskClass), "runNative", "(J)V", OnRunTask);
}

JavaValue JniJavaSide::Call(const JavaCall& call) {
    const JniScope java(mMachine);
    return CallMethod(java, mClasses->GetActivity(java), call);
}

// The result is dropped. An error in the method itself ends in ServeJava's log, but one raised
// while posting still reaches the caller.
void JniJavaSide::CallOnInterfaceThread(JavaCall call) {
    RunOnInterfaceThread(
        [call = std::move(call)](const JniScope& java, jobject activity) { CallMethod(java, activity, call); });
}

void JniJavaSide::SetScreenBrightness(float brightness) {
    RunOnInterfaceThread([brightness](const JniScope& java, jobject activity) {
        const jobject window = Require(java, activity, "getWindow");
        const jobject attributes = Require(java, window, "getAttributes");
        const jfieldID field =
            java.Checked<&JNIEnv::GetFieldID>(java->GetObjectClass(attributes), "screenBrightness", "F");
        java->SetFloatField(attributes, field, brightness);
        // Writing the field changes only the attributes object; this hands it to the window.
        java.Invoke(java->GetObjectClass(window), window, "setAttributes", attributes);
    });
}

bool JniJavaSide::AskAboutActivity(const std::string& className, const std::string& method) {
    const JniScope java(mMachine);
    const jobject answer = java.Invoke(mClasses->Find(java, className), nullptr, method, mClasses->GetActivity(java));
    // Invoke gives its result as an object, so the boolean comes boxed.
    return java.Checked<&JNIEnv::CallBooleanMethod>(answer, java.GetMethod(answer, "booleanValue", "()Z"));
}

void JniJavaSide::RunOnInterfaceThread(std::function<void(const JniScope&, jobject)> work) {
    const JniScope java(mMachine);
    const jobject activity = mClasses->GetActivity(java);
    const jmethodID post = java.GetMethod(activity, "runOnUiThread", "(Ljava/lang/Runnable;)V");
    const jclass taskClass = mClasses->Find(java, kTaskClass);
    // The look-ups come before Add, so if one fails, no work is left behind.
    const jmethodID constructor = java.Checked<&JNIEnv::GetMethodID>(taskClass, "<init>", "(J)V");

    // Shares ownership of Classes and does not capture this, so the work can outlive the side. It
    // asks for the activity again, since the reference above is local to this thread and another
    // activity may be current by then.
    const jlong id = WaitingTasks::Get().Add([classes = mClasses, work = std::move(work)](const JniScope& later) {
        work(later, classes->GetActivity(later));
    });
    try {
        java.Checked<&JNIEnv::CallVoidMethod>(activity, post,
                                              java.Checked<&JNIEnv::NewObject>(taskClass, constructor, id));
    } catch (const Error&) {
        // If the object was not made or not posted, no run would take the work out. Had it run
        // already, this finds nothing.
        WaitingTasks::Get().Take(id);
        throw;
    }
}

} // namespace vantor::engine
