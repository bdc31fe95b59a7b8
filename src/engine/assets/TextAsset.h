#pragma once

#include "engine/world/AssetDecoder.h"

namespace vantor::engine {

/// The unchanged content of a ".txt" or ".bytes" file.
class TextAsset final : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(Bytes bytes) : mBytes(std::move(bytes)) {}

    static AssetMaker Decode(Bytes content);

    const Bytes& GetBytes() const { return mBytes; }
    /// Without a leading byte order mark.
    std::string_view GetText() const;

    void OnCopied(const Object& source) override { mBytes = static_cast<const TextAsset&>(source).mBytes; }

private:
    Bytes mBytes;
};

} // namespace vantor::engine
