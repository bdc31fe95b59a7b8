#include "engine/java/jni/JniScope.h"

#include "base/Error.h"
#include "base/ScopeExit.h"

namespace vantor::engine {
namespace {

/// Room for the longest visit; a JVM may grow a frame beyond it.
constexpr jint kLocalReferences = 128;

/// A thread that was attached here must be detached before it ends.
struct Attachment {
    ~Attachment() {
        if (machine)
            machine->DetachCurrentThread();
    }
    JavaVM* machine = nullptr;
};

/// The headers of the desktop JDK and of the phones' kit give this function different parameter types.
template <class Env>
jint Attach(JavaVM& machine, jint (JavaVM::*attach)(Env**, void*), JNIEnv*& env) {
    return (machine.*attach)(reinterpret_cast<Env**>(&env), nullptr);
}

} // namespace

JniScope::JniScope(JavaVM& machine) {
    if (machine.GetEnv(reinterpret_cast<void**>(&mEnv), JNI_VERSION_1_6) != JNI_OK) {
        if (Attach(machine, &JavaVM::AttachCurrentThreadAsDaemon, mEnv) != JNI_OK)
            throw Error("cannot attach the thread to the JVM");
        thread_local Attachment attachment;
        attachment.machine = &machine;
    }
    Checked<&JNIEnv::PushLocalFrame>(kLocalReferences);
}

void JniScope::ThrowPending() const {
    if (!mEnv->ExceptionCheck())
        return;
    const jthrowable exception = mEnv->ExceptionOccurred();
    mEnv->ExceptionClear();

    // Describing an exception runs Java code, which may throw again.
    thread_local bool isDescribing = false;
    if (isDescribing)
        throw Error("a Java exception that cannot be described");
    isDescribing = true;
    const ScopeExit described([] { isDescribing = false; });
    throw Error("{}", FromJava(CallForObject<jstring>(exception, "toString", "()Ljava/lang/String;")));
}

jmethodID JniScope::GetMethod(jobject object, const std::string& name, const std::string& signature) const {
    if (!object)
        throw Error("cannot call {} of a null Java object", name);
    const jclass type = mEnv->GetObjectClass(object);
    const ScopeExit release([&] { mEnv->DeleteLocalRef(type); });
    return Checked<&JNIEnv::GetMethodID>(type, name.c_str(), signature.c_str());
}

jobject JniScope::Invoke(jclass type, jobject object, std::string_view name, jobject argument) const {
    const jsize count = argument ? 1 : 0;
    const auto fits = [&](jobject method) {
        Checked<&JNIEnv::PushLocalFrame>(kLocalReferences);
        const ScopeExit release([&] { mEnv->PopLocalFrame(nullptr); });
        if (FromJava(CallForObject<jstring>(method, "getName", "()Ljava/lang/String;")) != name)
            return false;
        const auto kinds = CallForObject<jobjectArray>(method, "getParameterTypes", "()[Ljava/lang/Class;");
        if (mEnv->GetArrayLength(kinds) != count)
            return false;
        return !argument ||
               mEnv->IsInstanceOf(argument, static_cast<jclass>(Checked<&JNIEnv::GetObjectArrayElement>(kinds, 0)));
    };

    const auto methods = CallForObject<jobjectArray>(type, "getMethods", "()[Ljava/lang/reflect/Method;");
    for (jsize i = 0; i < mEnv->GetArrayLength(methods); ++i) {
        const jobject method = Checked<&JNIEnv::GetObjectArrayElement>(methods, i);
        if (fits(method)) {
            const jclass objectClass = Checked<&JNIEnv::FindClass>("java/lang/Object");
            return CallForObject(method, "invoke", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;", object,
                                 Checked<&JNIEnv::NewObjectArray>(count, objectClass, argument));
        }
        mEnv->DeleteLocalRef(method);
    }
    throw Error("there is no Java method {} for these arguments", name);
}

jstring JniScope::ToJava(std::string_view text) const {
    Checked<&JNIEnv::EnsureLocalCapacity>(kLocalReferences);
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = Checked<&JNIEnv::NewByteArray>(length);
    Checked<&JNIEnv::SetByteArrayRegion>(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = Checked<&JNIEnv::FindClass>("java/lang/String");
    const jmethodID constructor = Checked<&JNIEnv::GetMethodID>(type, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(
        Checked<&JNIEnv::NewObject>(type, constructor, bytes, Checked<&JNIEnv::NewStringUTF>("UTF-8")));
}

std::string JniScope::FromJava(jstring text) const {
    if (!text)
        return {};
    const auto bytes =
        CallForObject<jbyteArray>(text, "getBytes", "(Ljava/lang/String;)[B", Checked<&JNIEnv::NewStringUTF>("UTF-8"));
    const jsize length = mEnv->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(length), '\0');
    Checked<&JNIEnv::GetByteArrayRegion>(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

} // namespace vantor::engine
