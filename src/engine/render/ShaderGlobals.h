#pragma once

#include "engine/render/KeywordSet.h"
#include "engine/render/PropertyBlock.h"

#include <limits>

namespace vantor::engine {

/// What every shader sees: `ShaderGlobals::Get().properties.SetFloat("_Wind", 2)`.
struct ShaderGlobals {
    static ShaderGlobals& Get();

    PropertyBlock properties;
    KeywordSet keywords;
    /// Techniques of a higher level of detail are passed over.
    int maximumLod = std::numeric_limits<int>::max();
};

} // namespace vantor::engine
