#pragma once

namespace vantor {

/// Questions for the application's Java utility class.
class JavaUtils {
public:
    /// Whether the device is an emulator. The answer is logged, and a failure counts as no.
    static bool CheckSimulator();
};

} // namespace vantor
