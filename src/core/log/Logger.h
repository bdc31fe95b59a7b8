#pragma once

#include "base/Log.h"
#include "base/LogFile.h"
#include "engine/world/Component.h"

#include <deque>
#include <mutex>
#include <optional>

namespace vantor {

/// Shows the engine log on the screen or copies it to outLog.txt in the writable folder, as "LogMode" and "LogLevel"
/// in the configuration say. It hears messages from every thread.
class Logger : public engine::Component {
public:
    enum class LogMode { None, Console, Screen, File };
    /// The least serious kind of message that is kept.
    enum class LogLevel { None, Verbose, Warning, Error };

    struct LogInfo {
        std::string msg;
        Severity level;
    };

    /// Older entries are dropped, unless they are still to be written to the file.
    static constexpr std::size_t kMaxEntries = 1000;

    /// Oldest first.
    std::deque<LogInfo> GetEntries() const;
    void ClearLog() { TakeEntries(); }

private:
    void OnStart() override;
    void OnUpdate() override { WriteEntries(); }
    void OnOverlay() override;
    void OnDestroy() override;

    bool Keeps(Severity severity, std::string_view message) const;
    void Hear(Severity severity, std::string_view message);
    std::deque<LogInfo> TakeEntries();
    std::optional<LogInfo> GetNewest() const;
    void WriteEntries();

    LogMode mLogMode = LogMode::None;
    LogLevel mLogLevel = LogLevel::None;
    std::optional<LogFile> mLogFile;
    double mNextOnGuiTime = 0;

    /// Guards the list. Nothing may be logged while it is held.
    mutable std::mutex mMutex;
    std::deque<LogInfo> mLogInfoList;
    std::optional<LogListener> mListener;
};

} // namespace vantor
