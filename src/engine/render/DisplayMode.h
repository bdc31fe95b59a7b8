#pragma once

namespace vantor::engine {

/// Where the engine draws.
enum class DisplayMode {
    Window,
    /// Real drawing into memory, for machines without a display.
    Offscreen,
    /// Everything but the draws.
    None,
};

} // namespace vantor::engine
