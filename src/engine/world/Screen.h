#pragma once

namespace vantor::engine {

/// The surface that the game is shown on. Sizes are pixels; the origin is at the bottom left.
class Screen {
public:
    static int GetWidth() { return sWidth; }
    static int GetHeight() { return sHeight; }

    /// For the display, when it opens or is resized.
    static void SetSize(int width, int height) {
        sWidth = width;
        sHeight = height;
    }

    /// Whether the device is kept from dimming and locking.
    static inline bool NeverSleep = false;

private:
    static inline int sWidth = 1334;
    static inline int sHeight = 750;
};

} // namespace vantor::engine
