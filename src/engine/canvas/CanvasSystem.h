#pragma once

#include "base/LiveList.h"
#include "engine/canvas/events/PointerEvent.h"

#include <cstdint>
#include <vector>

namespace vantor::engine {

class Canvas;
class Graphic;
class StoredTypes;

/// Totals since the process began, for tests and benchmarks.
struct CanvasStats {
    std::int64_t meshBuilds = 0;
    std::int64_t batchRebuilds = 0;
};

/// The interface's part of a frame. Whatever has not changed costs nothing.
class CanvasSystem {
public:
    static inline CanvasStats Stats;

    static void AddStoredTypes(StoredTypes& types);

    /// Fits the root canvases, and then renews the layouts, meshes and batches that are out of date, in that order.
    /// It comes before the cameras; call it earlier to read sizes that a layout has yet to give. No script runs in it.
    static void Update();
    static bool IsUpdating();

    /// After the cameras.
    static void DrawOverlays();

    /// Appends the graphics under a screen point. One that has not been through an update yet is not among them.
    static void Raycast(Vec2 screenPoint, std::vector<PointerHit>& hits);

private:
    friend class Canvas;
    friend class Graphic;

    /// The running ones.
    static LiveList<Canvas>& GetCanvases();
    template <class Function>
    static void ForEachRoot(const Function& function);
    static void QueueMesh(Graphic& graphic);
    static void UpdateMeshes();
};

} // namespace vantor::engine
