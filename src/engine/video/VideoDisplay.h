#pragma once

#include "engine/canvas/graphics/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace vantor::engine {

/// Shows a player's film in the interface, stretched over its rectangle.
class VideoDisplay final : public RawImage {
public:
    void ListFields(FieldVisitor& fields) override;

    Ref<VideoPlayer> Player;
    /// Shown while the player has no picture.
    Ref<Texture> DefaultTexture;

private:
    void OnLateUpdate() override;
};

} // namespace vantor::engine
