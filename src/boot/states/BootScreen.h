#pragma once

#include <functional>
#include <string_view>

namespace vantor {

/// What the boot states show to the player.
class BootScreen {
public:
    /// Shows the boot text with that key.
    static void ShowText(std::string_view textKey);
    /// The same, over an empty bar.
    static void BeginStep(std::string_view textKey);

    /// From 0 to 1.
    static void SetLoadingPercent(float share);
    static void SetLoadingText(std::string_view text);

    /// The box closes once its button has called `onOk`.
    static void ShowMsgBox(std::string_view title, std::string_view content, std::function<void()> onOk);
    /// For a fault that trying again cannot mend: says why, also on standard error while the log is off, and offers
    /// only to end the game, with a non-zero exit code. Where nobody can answer the box, the game ends at once.
    static void ShowStartFailure(std::string_view reason);

    static void CloseInitView();
};

} // namespace vantor
