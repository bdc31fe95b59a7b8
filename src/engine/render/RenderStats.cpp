/*
 * Holds the one set of counters, constant-initialised so that Get needs no guard.
 */
#include "engine/render/RenderStats.h"

namespace vantor::engine {

RenderStats& RenderStats::Get() {
    static constinit RenderStats stats;
    return stats;
}

} // namespace vantor::engine
