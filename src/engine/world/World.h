#pragma once

#include "engine/world/Component.h"

namespace vantor::engine {

/// The components' side of a frame. Engine::RunFrame calls these in order, with the other systems in between.
class World {
public:
    /// Moves the clock on.
    static void BeginFrame(float seconds);
    /// Calls the running components that use the phase, starting new components first.
    static void Run(Phase phase);
    /// Runs as many fixed steps as the clock has come to owe.
    static void RunFixedSteps();
    /// Loads a scene that was asked for, and carries out deferred destruction.
    static void EndFrame();

    // News from the platform, for every component on an active object.
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendLowMemory();
    static void SendQuit();

    /// Destroys everything: the scene first, then templates and assets.
    static void Clear();

private:
    friend class Component;

    static LiveList<Component>& GetMembers(Phase phase);
    static void Broadcast(const std::function<void(Component&)>& notify);
};

} // namespace vantor::engine
