#pragma once

#include "engine/render/PropertyBlock.h"

namespace vantor::engine {

/// Where a draw's uniforms come from: the first of the blocks that has a value wins. Null blocks are skipped.
class UniformValues {
public:
    explicit UniformValues(std::span<const PropertyBlock* const> blocks) : mBlocks(blocks) {}

    std::span<const float> FindFloats(int id) const {
        for (const PropertyBlock* block : mBlocks)
            if (const auto* entry = block ? block->Find(id) : nullptr; entry && entry->count > 0)
                return block->GetFloats(*entry);
        return {};
    }

    Texture* FindTexture(int id) const {
        for (const PropertyBlock* block : mBlocks)
            if (Texture* texture = block ? block->GetTexture(id) : nullptr)
                return texture;
        return nullptr;
    }

private:
    std::span<const PropertyBlock* const> mBlocks;
};

} // namespace vantor::engine
