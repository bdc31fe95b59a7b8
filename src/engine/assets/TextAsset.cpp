#include "engine/assets/TextAsset.h"

namespace vantor::engine {

AssetMaker TextAsset::Decode(Bytes content) {
    return [content = std::move(content)]() mutable -> Asset& { return Create<TextAsset>(std::move(content)); };
}

std::string_view TextAsset::GetText() const {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string_view text = AsText(mBytes);
    return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

} // namespace vantor::engine
