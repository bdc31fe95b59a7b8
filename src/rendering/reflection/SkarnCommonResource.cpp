/*
 * Replaces a caller's render texture when its width or height is no longer the requested one, and
 * makes one where there is none.
 */
#include "rendering/reflection/SkarnCommonResource.h"

#include "base/Log.h"

namespace vantor {

using namespace engine;

void SkarnCommonResource::CheckRT(std::string_view name, Ref<RenderTexture>& rt, int width, int height, int depth,
                                  TextureFormat format, bool minMap) {
    if (rt && (rt->GetWidth() != width || rt->GetHeight() != height)) {
        Log::Warning("rebuild target  texture : width = {} -> {} , height = {} -> {}", rt->GetWidth(), width,
                     rt->GetHeight(), height);
        // The destroyed texture has to test as empty afterwards, since the next block makes the
        // replacement only then.
        SafeRelease(rt);
    }
    if (!rt) {
        rt = CreateHidden<RenderTexture>(width, height, depth, format, minMap);
        rt->SetName(std::string(name));
    }
}

} // namespace vantor
