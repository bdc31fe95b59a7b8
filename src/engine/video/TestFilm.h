#pragma once

#include "base/Bytes.h"

namespace vantor::engine {

/// A generated MP4 film, so that neither the tests nor a sample need to carry one. Its upper half fades from red to
/// blue; across its dark lower half a white bar grows from the left.
struct TestFilm {
    static constexpr int kFramesPerSecond = 10;

    /// Even numbers, from 16 to 1024.
    int width = 64;
    int height = 48;
    /// Up to a minute.
    double seconds = 1;
    /// Whether it has a sound track, of a quiet tone.
    bool tone = false;

    /// Throws Error for settings out of range.
    Bytes Encode() const;
};

} // namespace vantor::engine
