#pragma once

#include "engine/render/DisplayMode.h"

#include <optional>
#include <string>

namespace vantor::engine {

class StoredTypes;

/// How the engine starts: its folders, its display, and the screen's size in pixels.
struct EngineOptions {
    std::string dataPath;
    std::string savePath;
    DisplayMode display = DisplayMode::None;
    int width = 1334;
    int height = 750;
};

/// How Run paces and ends its frames.
struct LoopOptions {
    /// Gives every frame this length, with no waiting between frames. Unset, the real clock is kept to.
    std::optional<float> step;
    /// Ends the loop after this many frames.
    std::optional<int> frames;
};

/// Brings the engine's systems up, runs them in the order of a frame, and takes them down again. The systems are
/// process-wide, so there is one engine at a time, on the main thread.
class Engine {
public:
    /// Throws Error if the display cannot be opened.
    explicit Engine(const EngineOptions& options);
    /// Tells the components that the application quits, and destroys every object.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine's own components and assets, as content names them.
    static void AddStoredTypes(StoredTypes& types);

    void RunFrame(float seconds);

    /// Runs frames until the application quits.
    void Run(const LoopOptions& options);
};

} // namespace vantor::engine
