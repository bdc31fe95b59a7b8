#pragma once

#include "base/Bytes.h"
#include "engine/world/Component.h"

#include <optional>

namespace vantor {

/// Fetches one of the update's small files, with up to three attempts a second apart.
class ListFetch {
public:
    static constexpr int MaxRetryCount = 3;

    struct Plan {
        /// Asked for each attempt. Without one the fetch fails at once.
        std::function<std::optional<std::string>()> address;
        /// Takes the body and tells whether the fetch has succeeded. Throws Error to have it tried again.
        std::function<bool(const Bytes&)> accept;
        /// Begins the log line of a failed attempt.
        std::string_view failureText;
        float firstDelay = 0;
    };

    /// Abandons a fetch that is still under way.
    void Start(Plan plan);

    bool IsFinish() const { return mIsFinish; }
    bool IsSuccess() const { return mIsSuccess; }

private:
    engine::Routine Run(Plan plan);

    engine::RoutineId mRoutine = engine::RoutineId::None;
    bool mIsFinish = false;
    bool mIsSuccess = false;
};

} // namespace vantor
