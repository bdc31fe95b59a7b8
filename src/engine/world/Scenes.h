#pragma once

#include "engine/world/JsonFieldReader.h"

#include <optional>

namespace vantor::engine {

/// Loads scenes by name from scenes/<name>.json in the application data folder.
class Scenes {
public:
    static Scenes& Get();

    /// Replaces every root that is not kept across scenes. Throws Error, naming the file, if the scene is missing
    /// or bad; the current one then stays.
    void Load(const std::string& name);

    /// The same at the end of the frame; a failure is logged.
    void LoadLater(std::string name) { mPending = std::move(name); }
    void LoadPending();

    const std::string& GetCurrentName() const { return mCurrent; }

    /// Builds the scene "default" when it has no file.
    std::function<void()> BuildDefault;
    /// Finds the assets that scene files refer to.
    ReferenceResolver Assets;

private:
    std::optional<std::string> mPending;
    std::string mCurrent;
};

} // namespace vantor::engine
