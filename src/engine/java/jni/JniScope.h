#pragma once

#include <jni.h>

#include <string>
#include <type_traits>

namespace vantor::engine {

/// One visit to the JVM from the current thread, which is attached if need be. Every local reference made during the
/// visit is released at its end, and every operation turns a Java exception into an Error.
class JniScope {
public:
    explicit JniScope(JavaVM& machine);
    ~JniScope() { mEnv->PopLocalFrame(nullptr); }
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;

    /// For the functions that cannot raise an exception.
    JNIEnv* operator->() const { return mEnv; }

    /// Any other function of JNIEnv.
    template <auto Function, class... Args>
    auto Checked(Args... args) const {
        if constexpr (std::is_void_v<decltype((mEnv->*Function)(args...))>) {
            (mEnv->*Function)(args...);
            ThrowPending();
        } else {
            const auto result = (mEnv->*Function)(args...);
            ThrowPending();
            return result;
        }
    }

    /// The instance method of an object, which must not be null.
    jmethodID GetMethod(jobject object, const std::string& name, const std::string& signature) const;

    /// Calls a method that returns an object.
    template <class Result = jobject, class... Args>
    Result CallForObject(jobject object, const char* name, const char* signature, Args... args) const {
        return static_cast<Result>(
            Checked<&JNIEnv::CallObjectMethod>(object, GetMethod(object, name, signature), args...));
    }

    /// Calls the public method of that name that takes `argument`, or nothing if that is null; a static one if `object`
    /// is null. It goes through reflection, so that no class of the platform has to be named in a signature.
    jobject Invoke(jclass type, jobject object, std::string_view name, jobject argument) const;

    /// JNI's own UTF-8 is not the standard one, and garbles emoji; these two convert through Java.
    jstring ToJava(std::string_view text) const;
    std::string FromJava(jstring text) const;

private:
    void ThrowPending() const;

    JNIEnv* mEnv = nullptr;
};

} // namespace vantor::engine
