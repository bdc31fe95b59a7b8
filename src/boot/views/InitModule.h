#pragma once

#include "boot/views/BootLoads.h"
#include "boot/views/InitLoadingView.h"
#include "boot/views/InitView.h"
#include "core/Singleton.h"

namespace vantor {

class InitMsgBoxView;

/// Loads what the boot shows, and owns its views. The scripts close the loading view when they take over the screen,
/// and then release what it needed.
class InitModule : public Singleton<InitModule> {
public:
    static constexpr std::string_view kDefaultBundleName = "default.ab";
    static constexpr std::string_view InitMusicBundlName = "audio/music.ab";
    static constexpr std::string_view kDebugConsoleBundleName = "debug_console.ab";
    static constexpr std::string_view kDebugConsoleName = "DebugConsole";

    /// The configured boot music; empty for none.
    static std::string GetMusicName();

    // Each of these asks for its assets at once, and returns the wait for them.
    /// The font, materials and shaders that the whole game uses. They are never released.
    engine::Routine LoadDefaultRes();
    engine::Routine LoadInitRes();
    engine::Routine LoadInitAlertRes();
    /// Picks one of the loading pictures at random.
    engine::Routine LoadLoadingUI();
    engine::Routine LoadInitMusic();
    engine::Routine LoadDebugConsoleRes();

    /// Releases the views' layouts and the loading picture. A view that is opened afterwards has no content.
    void UnloadInitRes() { mViewLoads.Release(); }
    void UnloadInitMusicRes() { mMusicLoads.Release(); }

    void OpenView() { GInitLoadingView.OpenView(); }
    void CloseLoadingView() { GInitLoadingView.CloseView(); }
    void SetLoadingText(std::string_view text) { GInitLoadingView.SetLoadingText(text); }
    void SetLoadingPercent(float share) { GInitLoadingView.SetLoadingPercent(share); }

    /// Opens a new box each time.
    std::shared_ptr<InitMsgBoxView> ShowMsgBox();

    InitView GInitView;
    InitLoadingView GInitLoadingView;

private:
    BootLoads mLastingLoads;
    BootLoads mViewLoads;
    BootLoads mMusicLoads;
};

} // namespace vantor
