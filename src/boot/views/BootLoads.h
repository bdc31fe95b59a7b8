#pragma once

#include "engine/world/Routine.h"

#include <string_view>
#include <vector>

namespace vantor {

/// Asset requests that are made together and released together.
class BootLoads {
public:
    void Load(std::string_view bundleName, std::string_view assetName);
    void Release();

    /// Waits until the asset manager is idle, and empties its queue of finished requests: the boot finds its assets by
    /// name, and the scripts must not be handed ids that are not theirs.
    static engine::Routine WaitForLoadFinish();

private:
    std::vector<int> mLoadReqList;
};

} // namespace vantor
