#include "ui/text/EmojiTextModifyer.h"

namespace vantor {

void EmojiTextModifyer::SetData(std::vector<EmojiText::EmojiInfo> emoji) {
    mEmoji = std::move(emoji);
    // The emoji are placed in the parent's space, which this one's must keep matching.
    if (mParentEmojiText)
        GetRectTransform().SetPivot(mParentEmojiText->GetRectTransform().GetPivot());
    SetVerticesDirty();
}

void EmojiTextModifyer::BuildMesh(engine::CanvasMesh& mesh) {
    for (const EmojiText::EmojiInfo& emoji : mEmoji)
        if (!mParentEmojiText || !mParentEmojiText->AddEmojiQuad(mesh, emoji))
            return;
}

} // namespace vantor
