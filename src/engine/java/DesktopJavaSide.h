#pragma once

#include "base/StringMap.h"
#include "engine/java/JavaSide.h"

namespace vantor::engine {

/// Stands in for the activity where there is none. It knows the methods that the client calls and no others, logs a
/// player in and out as a local guest, and never reports a payment as made.
class DesktopJavaSide final : public JavaSide {
public:
    DesktopJavaSide();

    JavaValue Call(const JavaCall& call) override;
    void CallOnInterfaceThread(JavaCall call) override;
    void SetScreenBrightness(float brightness) override { mBrightness = brightness; }
    bool AskAboutActivity(const std::string& className, const std::string& method) override;

private:
    using Body = std::function<JavaValue(const JavaCall&)>;
    struct Method {
        std::string signature;
        Body body;
    };

    /// `kinds` is a signature with "S" for a string. A method without a body does nothing.
    void Add(std::string name, std::string_view kinds, Body body = nullptr);

    /// Share of one processor that the process has used since the last call, in percent.
    std::int32_t MeasureCpuRate();

    NameMap<Method> mMethods;
    float mBrightness = 1;
    double mLastCpuTime;
    double mLastRealTime;
};

} // namespace vantor::engine
