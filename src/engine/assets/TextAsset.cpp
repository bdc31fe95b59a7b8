/*
 * Holds a file's bytes as they are, and skips a byte order mark only when they are read as text.
 */
#include "engine/assets/TextAsset.h"

#include "base/Text.h"

namespace vantor::engine {

// The maker gives its bytes away to the asset, so it is good for one call.
AssetMaker TextAsset::Decode(Bytes content) {
    return [content = std::move(content)]() mutable -> Asset& { return Create<TextAsset>(std::move(content)); };
}

std::string_view TextAsset::GetText() const {
    return SkipByteOrderMark(AsText(mBytes));
}

} // namespace vantor::engine
