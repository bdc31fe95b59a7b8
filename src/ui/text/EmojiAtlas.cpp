/*
 * Probes the atlas by sprite name to count each emoji's frames, then turns ticks into a frame's
 * name.
 */
#include "ui/text/EmojiAtlas.h"

#include "engine/canvas/graphics/Sprite.h"
#include "resources/descriptors/UIAtlasDesc.h"

#include <fmt/core.h>

namespace vantor {

EmojiAtlas::EmojiAtlas(UIAtlasDesc* desc, int firstId) : mDesc(desc) {
    // The counter has 64 bits, so it cannot overflow when it starts near the largest int.
    for (std::int64_t number = firstId;; ++number) {
        std::string id = std::to_string(number);
        int frames = 0;
        while (FindSprite(id, kEmojiStartIndex + frames))
            ++frames;
        if (frames == 0)
            break;
        mEmojiCount.emplace(std::move(id), frames);
    }
}

engine::Sprite* EmojiAtlas::FindFrame(std::string_view id, int ticks) const {
    const int* frames = FindValue(mEmojiCount, id);
    // With 3 frames, tick 4 gives 1 + 4 % 3 = 2. Negative ticks show the first frame.
    return FindSprite(id, kEmojiStartIndex + (frames ? std::max(ticks, 0) % *frames : 0));
}

engine::Sprite* EmojiAtlas::FindSprite(std::string_view id, int frame) const {
    return mDesc ? mDesc->GetSprite(fmt::format(kFormat, fmt::format("{:0>4}", id), fmt::format("{:03}", frame)))
                 : nullptr;
}

} // namespace vantor
