#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace vantor::engine {

enum class LoadingPriority { Low, Normal, High };

/// The running process: its folders, its pace and the request to end it.
class Application {
public:
    /// Both are made absolute and lose any closing slash.
    static void SetFolders(const std::string& dataPath, const std::string& savePath);

    /// The application data folder, which holds packaged/, resources/ and scenes/.
    static const std::string& GetDataPath();
    /// The packaged data folder: config.game, android/ and the like.
    static std::string GetPackagedPath() { return GetDataPath() + "/packaged"; }
    /// The writable data folder.
    static const std::string& GetSavePath();

    /// Ends the loop after this frame. Safe in a signal handler.
    static void Quit() { sQuitting = true; }
    /// Ends the loop after this frame with a non-zero exit code, for a game that cannot do what it was started for.
    static void Fail();
    /// The same for a fault that the game cannot start with, printing `reason` even if the log is off.
    static void Abort(std::string_view reason);
    static bool IsQuitting() { return sQuitting; }
    static int GetExitCode() { return sExitCode; }

    /// An editing tool that hosts the engine clears this, so that components preview rather than play.
    static inline bool IsPlaying = true;

    /// Frames per second that the loop keeps to; 0 or less is unlimited.
    static inline int TargetFrameRate = 60;

    /// How much of a frame may go to finishing assets that were loaded in the background.
    static inline LoadingPriority BackgroundLoadingPriority = LoadingPriority::Normal;

private:
    static inline std::atomic<bool> sQuitting = false;
    static inline int sExitCode = 0;
};

} // namespace vantor::engine
