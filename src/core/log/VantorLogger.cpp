#include "core/log/VantorLogger.h"

#include "base/Error.h"
#include "base/LogFile.h"
#include "engine/world/Application.h"

#include <ctime>
#include <memory>

namespace vantor {
namespace {

std::string FormatLocalTime(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return {text, std::strftime(text, sizeof text, format, &local)};
}

std::string_view GetKindName(Severity severity) {
    return severity == Severity::Error ? "Error" : severity == Severity::Warning ? "Warning" : "Log";
}

} // namespace

void VantorLogger::Start() {
    if (mListener)
        return;
    const std::string name = fmt::format("Logs/{}_Log.txt", FormatLocalTime("%Y-%m-%d_%H_%M_%S"));
    std::shared_ptr<LogFile> file;
    try {
        file = std::make_shared<LogFile>(engine::Application::GetSavePath(), name, LogFile::Start::AtEnd);
    } catch (const Error& failure) {
        return Log::Error("VantorLogger: {}", failure.what());
    }

    mListener.emplace([file](Severity severity, std::string_view message) {
        file->Append(
            fmt::format("{} 【{}】:\n{}\n\n", FormatLocalTime("%Y-%m-%d %H:%M:%S"), GetKindName(severity), message));
    });
}

void VantorLogger::Stop() {
    if (!mListener)
        return;
    Log::Info("================================= 日志写入结束 ===============================");
    mListener.reset();
}

} // namespace vantor
