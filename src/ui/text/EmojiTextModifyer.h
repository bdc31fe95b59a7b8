#pragma once

#include "engine/canvas/graphics/Image.h"
#include "ui/text/EmojiText.h"

namespace vantor {

/// Draws the animated emoji of the EmojiText above it, which sets it up and has it rebuilt for each of their frames.
class EmojiTextModifyer final : public engine::Image {
public:
    void SetEmojiText(EmojiText& parent) { mParentEmojiText = parent; }
    void SetData(std::vector<EmojiText::EmojiInfo> emoji);

private:
    void BuildMesh(engine::CanvasMesh& mesh) override;

    engine::Ref<EmojiText> mParentEmojiText;
    std::vector<EmojiText::EmojiInfo> mEmoji;
};

} // namespace vantor
