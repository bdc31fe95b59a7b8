#include "boot/states/BootScreen.h"

#include "base/Log.h"
#include "core/config/GameConfig.h"

namespace vantor {

void BootScreen::BeginStep(std::string_view textKey) {
    SetLoadingPercent(0);
    SetLoadingText(GameConfig::GetStringConfig(textKey).value_or(""));
}

void BootScreen::SetLoadingPercent(float) {}

void BootScreen::SetLoadingText(std::string_view) {}

void BootScreen::ShowMsgBox(std::string_view title, std::string_view content, std::function<void()>) {
    Log::Warning("Message box: {}: {}", title, content);
}

void BootScreen::CloseInitView() {}

} // namespace vantor
