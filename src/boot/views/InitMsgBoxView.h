#pragma once

#include "boot/views/BootView.h"
#include "ui/input/ClickEventTriggerListener.h"

namespace vantor {

/// A message with a title and one button. It stays on the screen until CloseView, even if nobody holds it any more.
class InitMsgBoxView : public BootView {
public:
    static constexpr std::string_view kBundleName = "ui/smallalertpanel.ab";
    static constexpr std::string_view kLayoutName = "smallalertPanel_desc";

    InitMsgBoxView() : BootView(kBundleName, kLayoutName) {}

    void OpenView() { Open(); }
    void CloseView() { Close(); }

    void SetTitle(std::string_view text) { SetText("titleLabel", text); }
    void SetContent(std::string_view text) { SetText("tipLabel", text); }
    /// The button keeps the callback, and does not close the box by itself.
    void SetOkCallBack(ClickEventTriggerListener::EventPosDelegate callback);
};

} // namespace vantor
