#include "core/log/VantorLogger.h"

#include "engine/world/Application.h"

#include <ctime>
#include <filesystem>
#include <fstream>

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
    const std::string folder = engine::Application::GetSavePath() + "/Logs";
    const std::string path = fmt::format("{}/{}_Log.txt", folder, FormatLocalTime("%Y-%m-%d_%H_%M_%S"));
    std::error_code shownByTheOpening;
    std::filesystem::create_directories(folder, shownByTheOpening);
    const auto file = std::make_shared<std::ofstream>(path, std::ios::app);
    if (!*file)
        return Log::Error("VantorLogger: cannot open {}", path);

    mListener.emplace([file](Severity severity, std::string_view message) {
        *file << FormatLocalTime("%Y-%m-%d %H:%M:%S") << " 【" << GetKindName(severity) << "】:\n"
              << message << "\n\n"
              << std::flush;
    });
}

void VantorLogger::Stop() {
    if (!mListener)
        return;
    Log::Info("================================= 日志写入结束 ===============================");
    mListener.reset();
}

} // namespace vantor
