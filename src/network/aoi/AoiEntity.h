#pragma once

#include "base/Math.h"
#include "network/aoi/AoiLinkedList.h"
#include "network/aoi/AoiView.h"

namespace vantor {

/// An object or a watcher. The zone owns it.
struct AoiEntity {
    /// The last key handed out.
    static inline int AOI_KEY = 0;

    int Key = 0;
    /// The scripts' id of an object; 0 for a watcher.
    int Value = 0;
    int mask = 0;
    bool isWatch = false;
    /// A watcher that waits for its next search.
    bool isDirty = false;
    /// The search that found this object last, which keeps the second axis from adding it again.
    std::uint64_t lastFoundBy = 0;
    /// A watcher's half-width and half-height.
    Vec2 area;

    AoiNode X;
    AoiNode Y;

    /// What a watcher's last search found, and the one before.
    AoiView ViewEntity;
    AoiView ViewEntityBak;
};

} // namespace vantor
