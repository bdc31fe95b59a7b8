/*
 * Keeps the images in a table by id and passes a font's rebuild on to those that use that font at
 * that moment.
 */
#include "ui/text/FontUpdateTrackerForImg.h"

#include "ui/text/HeadInfoImg.h"

namespace vantor {

void FontUpdateTrackerForImg::TrackText(HeadInfoImg& image) {
    if (!image.GetFont())
        return;
    // Tracking an image twice keeps its one entry.
    mTracked.emplace(image.GetHandle().GetId(), image);
    ListenToFonts();
}

void FontUpdateTrackerForImg::UntrackText(HeadInfoImg& image) {
    mTracked.erase(image.GetHandle().GetId());
    if (mTracked.empty())
        StopListeningToFonts();
}

void FontUpdateTrackerForImg::RebuildForFont(engine::Font& font) {
    for (const auto& [id, image] : mTracked)
        if (image && image->GetFont() == &font)
            image->FontTextureChanged();
}

} // namespace vantor
