/*
 * Hands out the one shared instance of each settings struct, made when first asked for.
 */
#include "engine/render/RenderSettings.h"

#include "base/Permanent.h"

namespace vantor::engine {

RenderSettings& RenderSettings::Get() {
    static auto& settings = MakePermanent<RenderSettings>();
    return settings;
}

QualitySettings& QualitySettings::Get() {
    static QualitySettings settings;
    return settings;
}

} // namespace vantor::engine
