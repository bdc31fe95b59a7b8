/*
 * Makes the one shared set of shader globals on first use.
 */
#include "engine/render/ShaderGlobals.h"

#include "base/Permanent.h"

namespace vantor::engine {

ShaderGlobals& ShaderGlobals::Get() {
    static auto& globals = MakePermanent<ShaderGlobals>();
    return globals;
}

} // namespace vantor::engine
