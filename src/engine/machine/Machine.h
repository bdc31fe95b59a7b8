#pragma once

#include <string>

namespace vantor::engine {

/// The machine that the game runs on. Main thread only.
class Machine {
public:
    /// 32 hexadecimal digits that stay the same on one machine, and tell nothing else about it.
    static std::string GetId();

    /// Puts the text on the system's clipboard. Without a display there is none, and the text goes nowhere.
    static void SetClipboard(const std::string& text);

    /// Gives freed memory back to the system.
    static void TrimMemory();
};

} // namespace vantor::engine
