#pragma once

#include "engine/render/DisplayMode.h"

namespace vantor::engine {

class FieldVisitor;
class StoredTypes;

/// The display and the cameras' part of a frame, as the engine's loop calls them.
class RenderSystem {
public:
    /// Opens the display at the screen's size. Throws Error.
    static void Start(DisplayMode display);
    /// Where it draws. With DisplayMode::None nobody sees the screen, nor can anyone answer what it asks.
    static DisplayMode GetDisplay();
    /// After every asset has been destroyed.
    static void Stop();
    static void AddStoredTypes(StoredTypes& types);
    /// Shows the visitor the assets that the render settings and the shader globals have in use.
    static void ListAssetsInUse(FieldVisitor& visitor);

    /// Passes on the window's events, and decides whether this frame is drawn.
    static void BeginFrame();
    /// Clears the screen and renders the running cameras by depth.
    static void RenderCameras();
    /// Shows the screen, drops the queued draws, and destroys the temporary textures that have long been idle.
    static void EndFrame();

    /// The number of the last frame whose cameras were rendered.
    static int GetLastDrawnFrame();
};

} // namespace vantor::engine
