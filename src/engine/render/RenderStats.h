#pragma once

#include <cstdint>

namespace vantor::engine {

/// Counters for tests, benchmarks and overlays. Draws count the same with and without a display.
struct RenderStats {
    static RenderStats& Get();

    // Totals since the process began: take the difference across what you measure.
    std::int64_t draws = 0;
    /// A plain draw counts one.
    std::int64_t instances = 0;
    std::int64_t cameraRenders = 0;
    std::int64_t meshUploads = 0;
    std::int64_t textureUploads = 0;

    /// Textures, meshes and programs that exist on the device now. Pooled temporary textures and the programs of
    /// living shaders are among them.
    int gpuObjects = 0;
};

} // namespace vantor::engine
