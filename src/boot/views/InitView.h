#pragma once

#include "boot/views/BootView.h"

#include <functional>

namespace vantor {

/// Lets a developer type a server's address. The framework closes it, but never opens it.
class InitView : public BootView {
public:
    using InitViewAction = std::function<void(const std::string& address)>;

    InitView() : BootView(kInitialBundleName, "ui_init_view_desc") {}

    /// `action` runs at each click on the start button.
    void OpenView(InitViewAction action);
    void CloseView() { Close(); }
};

} // namespace vantor
