/*
 * Records log messages and either writes them to a file or shows the newest on the overlay, as the
 * configured mode says. A listener passes each message to Hear, which filters it through Keeps and
 * queues it; WriteEntries drains the queue, while OnOverlay only looks at its end. The mutex
 * guards the queue, so the methods here reach it through short locked sections.
 */
#include "core/log/Logger.h"

#include "base/Error.h"
#include "core/config/GameConfig.h"
#include "core/config/GameConstant.h"
#include "engine/canvas/overlay/Overlay.h"
#include "engine/world/Application.h"
#include "engine/world/Time.h"

namespace vantor {

using namespace engine;

namespace {

/// Seconds for which the overlay stays away after "clear".
constexpr float kClickSpaceTime = 10;

Color GetColor(Severity severity) {
    switch (severity) {
    case Severity::Error: return {1, 0, 0, 1};
    case Severity::Warning: return {1, 0.92156863f, 0.015686275f, 1};
    default: return kWhite;
    }
}

} // namespace

void Logger::OnStart() {
    mLogMode = static_cast<LogMode>(GameConfig::GetClientConfigInt("LogMode"));
    mLogLevel = static_cast<LogLevel>(GameConfig::GetClientConfigInt("LogLevel"));
    if (mLogMode == LogMode::File) {
        try {
            mLogFile.emplace(Application::GetSavePath(), "outLog.txt", LogFile::Start::Empty);
        } catch (const Error& failure) {
            // Said before the listener starts, since the log has nowhere to go.
            Log::Error("{}", failure.what());
        }
    }
    SetPhaseWanted(Phase::Update, mLogMode == LogMode::File);
    SetPhaseWanted(Phase::Overlay, mLogMode == LogMode::Screen);
    mListener.emplace([this](Severity severity, std::string_view message) { Hear(severity, message); });
}

void Logger::OnDestroy() {
    // The listener goes first, so that nothing is queued after the last write.
    mListener.reset();
    if (mLogMode == LogMode::File)
        WriteEntries();
    mLogFile.reset();
}

bool Logger::Keeps(Severity severity, std::string_view message) const {
    // These prefixes silence an error at every level, Verbose included.
    if (severity == Severity::Error)
        for (const std::string_view filter : GameConstant::filterErrors)
            if (message.starts_with(filter))
                return false;
    switch (mLogLevel) {
    case LogLevel::Verbose: return true;
    case LogLevel::Warning: return severity != Severity::Info;
    case LogLevel::Error: return severity == Severity::Error;
    // A level that matches no case above keeps nothing, not even errors.
    default: return false;
    }
}

void Logger::Hear(Severity severity, std::string_view message) {
    if (!Keeps(severity, message))
        return;
    const std::lock_guard lock(mMutex);
    mLogInfoList.push_back({std::string(message), severity});
    // One entry comes in at a time, so dropping one holds the queue at kMaxEntries. In File mode
    // nothing is dropped, since each entry still has to be written.
    if (mLogMode != LogMode::File && mLogInfoList.size() > kMaxEntries)
        mLogInfoList.pop_front();
}

std::deque<Logger::LogInfo> Logger::GetEntries() const {
    const std::lock_guard lock(mMutex);
    return mLogInfoList;
}

std::deque<Logger::LogInfo> Logger::TakeEntries() {
    const std::lock_guard lock(mMutex);
    // Leaves an empty queue behind and releases the lock on return, so messages can be queued
    // while the caller writes these out.
    return std::exchange(mLogInfoList, {});
}

std::optional<Logger::LogInfo> Logger::GetNewest() const {
    const std::lock_guard lock(mMutex);
    return mLogInfoList.empty() ? std::nullopt : std::optional(mLogInfoList.back());
}

// A failure goes unreported: logging it would only give more to write.
void Logger::WriteEntries() {
    if (!GetNewest())
        return;
    std::string text;
    for (const LogInfo& entry : TakeEntries())
        text.append(entry.msg).push_back('\n');
    // Without an open file the entries are still taken and discarded, which keeps the unbounded
    // queue from growing.
    if (mLogFile)
        mLogFile->Append(text);
}

void Logger::OnOverlay() {
    // After a click at 30 seconds the label and button stay hidden until 40, even if new messages
    // arrive meanwhile.
    const std::optional<LogInfo> newest = Time::HasReached(mNextOnGuiTime) ? GetNewest() : std::nullopt;
    if (!newest)
        return;
    Overlay::Label(newest->msg, GetColor(newest->level));
    if (Overlay::Button("clear")) {
        ClearLog();
        mNextOnGuiTime = Time::GetTime() + kClickSpaceTime;
    }
}

} // namespace vantor
