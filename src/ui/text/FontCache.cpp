/*
 * Decodes the character list once and starts a routine for each of four sizes, which together
 * request at most four characters a frame.
 */
#include "ui/text/FontCache.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/io/FileUtils.h"
#include "engine/canvas/text/Font.h"

namespace vantor {

void FontCache::OnCreate() {
    const std::string text(AsText(FileUtils::GetFileData("fonttext.txt")));
    mCharacters = DecodeUtf8(text);
    Log::Info("Font Cache {} {}", mCharacters.size(), text);
    for (const int size : {18, 20, 22, 24})
        StartRoutine(RenderCharacters(size));
}

engine::Routine FontCache::RenderCharacters(int size) {
    // The loop refers into mCharacters across frames, so the string must not change meanwhile.
    for (const char32_t& character : mCharacters) {
        if (engine::Font* font = engine::Font::GetDefault())
            font->RequestCharacters({&character, 1}, size);
        co_yield engine::NextFrame;
    }
}

} // namespace vantor
