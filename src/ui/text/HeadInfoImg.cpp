/*
 * Draws an image with its font's atlas texture and has it redrawn when that atlas is rebuilt. It
 * is registered with the tracker from OnEnable to OnDisable.
 */
#include "ui/text/HeadInfoImg.h"

#include "engine/render/Texture2D.h"
#include "engine/world/FieldVisitor.h"
#include "ui/text/FontUpdateTrackerForImg.h"

namespace vantor {

engine::Font* HeadInfoImg::GetFont() const {
    return mFont.Get();
}

void HeadInfoImg::SetFont(engine::Font* font) {
    // Comes first because TrackText ignores an image without a font, so a change to null would
    // otherwise leave the old entry.
    FontUpdateTrackerForImg::Instance().UntrackText(*this);
    mFont = font;
    if (IsRunning())
        FontUpdateTrackerForImg::Instance().TrackText(*this);
    SetAllDirty();
}

void HeadInfoImg::FontTextureChanged() {
    SetVerticesDirty();
    SetMaterialDirty();
}

engine::Texture* HeadInfoImg::GetMainTexture() const {
    return mFont ? &mFont->GetTexture() : nullptr;
}

void HeadInfoImg::OnEnable() {
    Image::OnEnable();
    FontUpdateTrackerForImg::Instance().TrackText(*this);
}

void HeadInfoImg::OnDisable() {
    FontUpdateTrackerForImg::Instance().UntrackText(*this);
    Image::OnDisable();
}

void HeadInfoImg::ListFields(engine::FieldVisitor& fields) {
    Image::ListFields(fields);
    fields("m_Font", mFont);
}

} // namespace vantor
