#pragma once

#include "engine/render/RenderTexture.h"

namespace vantor {

/// For components that keep a render texture of their own, sized to something that may change.
class SkarnCommonResource {
public:
    /// Makes `rt` a hidden texture of that size. One that has the size already stays, whatever its format.
    static void CheckRT(std::string_view name, engine::Ref<engine::RenderTexture>& rt, int width, int height, int depth,
                        engine::TextureFormat format, bool minMap = false);

    template <class T>
    static void SafeRelease(engine::Ref<T>& object) {
        engine::DestroyNow(object);
    }
};

} // namespace vantor
