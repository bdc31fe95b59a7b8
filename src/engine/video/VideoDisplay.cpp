/*
 * Each late update shows the player's texture, or the default one while there is no player or it
 * has no texture yet.
 */
#include "engine/video/VideoDisplay.h"

#include "engine/render/Texture2D.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void VideoDisplay::ListFields(FieldVisitor& fields) {
    RawImage::ListFields(fields);
    fields("player", Player);
    fields("defaultTexture", DefaultTexture);
}

void VideoDisplay::OnLateUpdate() {
    Texture* picture = Player ? Player->GetTexture() : nullptr;
    SetTexture(picture ? picture : DefaultTexture.Get());
}

} // namespace vantor::engine
