#pragma once

#include "core/Singleton.h"
#include "engine/canvas/text/Font.h"

namespace vantor {

class HeadInfoImg;

/// Tells the running HeadInfoImg of a font when its atlas is rebuilt. It listens to the fonts only while it tracks one.
class FontUpdateTrackerForImg final : public Singleton<FontUpdateTrackerForImg>, public engine::FontListener {
public:
    /// An image without a font is not tracked.
    void TrackText(HeadInfoImg& image);
    void UntrackText(HeadInfoImg& image);
    void RebuildForFont(engine::Font& font);

    using FontListener::IsListeningToFonts;

private:
    void OnFontRebuilt(engine::Font& font) override { RebuildForFont(font); }

    /// By id. Not by font, since an image must be found again after its font is gone.
    std::unordered_map<std::uint64_t, engine::Ref<HeadInfoImg>> mTracked;
};

} // namespace vantor
