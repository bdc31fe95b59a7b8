#pragma once

#include "engine/java/JavaSide.h"

#include <jni.h>

#include <functional>
#include <memory>

namespace vantor::engine {

class JniScope;

/// The Java side of a phone, reached through JNI. The classes beside this file must be part of the application.
/// Nothing is cached: every call looks up the class, the activity and the method afresh, as activities come and go.
class JniJavaSide final : public JavaSide {
public:
    /// Make it where the application's classes can be found, such as in JNI_OnLoad; any one thread may then use it.
    /// It connects VantorPlayer.sendMessage to Java::Post. Throws Error.
    explicit JniJavaSide(JavaVM& machine);

    JavaValue Call(const JavaCall& call) override;
    void CallOnInterfaceThread(JavaCall call) override;
    void SetScreenBrightness(float brightness) override;
    bool AskAboutActivity(const std::string& className, const std::string& method) override;

private:
    class Classes;

    void RunOnInterfaceThread(std::function<void(const JniScope&, jobject activity)> work);

    JavaVM& mMachine;
    /// Shared with the tasks that are waiting, which may outlive this object.
    std::shared_ptr<const Classes> mClasses;
};

} // namespace vantor::engine
