/*
 * Passes what the boot states want shown on to InitModule, which holds the views, and keeps no
 * state of its own. Texts are looked up by key in the string configuration, while message boxes
 * take finished text.
 */
#include "boot/states/BootScreen.h"

#include "base/Log.h"
#include "boot/views/InitModule.h"
#include "boot/views/InitMsgBoxView.h"
#include "core/config/GameConfig.h"
#include "engine/render/RenderSystem.h"
#include "engine/world/Application.h"

#include <cstdio>

namespace vantor {

void BootScreen::ShowText(std::string_view textKey) {
    // A key without a text clears the line, so the text of an earlier step does not stay.
    SetLoadingText(GameConfig::GetStringConfig(textKey).value_or(""));
}

void BootScreen::BeginStep(std::string_view textKey) {
    SetLoadingPercent(0);
    ShowText(textKey);
}

void BootScreen::SetLoadingPercent(float share) {
    InitModule::Instance().SetLoadingPercent(share);
}

void BootScreen::SetLoadingText(std::string_view text) {
    InitModule::Instance().SetLoadingText(text);
}

void BootScreen::ShowMsgBox(std::string_view title, std::string_view content, std::function<void()> onOk) {
    const std::shared_ptr<InitMsgBoxView> box = InitModule::Instance().ShowMsgBox();
    if (!box->GetUIObj("tipLabel"))
        Log::Warning("A message box without its layout: {}: {}", title, content);
    box->SetTitle(title);
    box->SetContent(content);
    // The callback shares ownership of the box, which therefore lives as long as the callback is
    // kept. `onOk` runs while the box is still open.
    box->SetOkCallBack([box, onOk = std::move(onOk)](float, float) {
        onOk();
        box->CloseView();
    });
}

void BootScreen::ShowStartFailure(std::string_view reason) {
    constexpr std::string_view kTitle = "The game cannot start";
    Log::Error("{}: {}", kTitle, reason);
    // Whoever started the game must learn why it goes no further, even in a configuration that keeps the log off.
    if (!Log::IsEnabled())
        fmt::print(stderr, "[error] {}: {}\n", kTitle, reason);
    ShowMsgBox(kTitle, reason, [] { engine::Application::Fail(); });
    // By now the reason has been logged or printed, so ending here without an answer does not lose
    // it.
    if (engine::RenderSystem::GetDisplay() == engine::DisplayMode::None)
        engine::Application::Fail();
}

void BootScreen::CloseInitView() {
    InitModule::Instance().GInitView.CloseView();
}

} // namespace vantor
