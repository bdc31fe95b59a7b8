#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vantor::engine {

/// What crosses to and from Java. The empty value is "no result", or a null string.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, float, std::string>;

/// In the order of JavaValue's alternatives.
enum class JavaKind { Void, Boolean, Int, Float, String };

/// A method of the current activity, chosen by its name and by the kinds of its arguments and of its result.
struct JavaCall {
    std::string method;
    std::vector<JavaValue> arguments;
    JavaKind result = JavaKind::Void;

    /// The kinds in the JVM's notation, such as "(ZI)V".
    std::string GetSignature() const;
};

/// The application's Java side, as native code sees it. Every operation is for the main thread and throws Error for
/// a class or method that is missing and for a Java exception.
class JavaSide {
public:
    /// Its static field currentActivity holds the activity.
    static constexpr std::string_view kPlayerClass = "com.vantor.player.VantorPlayer";

    virtual ~JavaSide() = default;

    /// Runs the method on the calling thread.
    virtual JavaValue Call(const JavaCall& call) = 0;

    /// These two hand their work to the interface thread. A failure there is only logged.
    virtual void CallOnInterfaceThread(JavaCall call) = 0;
    virtual void SetScreenBrightness(float brightness) = 0;

    /// Calls a static boolean method of any class, with the activity as its argument.
    virtual bool AskAboutActivity(const std::string& className, const std::string& method) = 0;
};

} // namespace vantor::engine
