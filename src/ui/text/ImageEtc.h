#pragma once

#include "engine/canvas/graphics/Image.h"

namespace vantor {

/// An image whose opacity is in a second texture, as with atlases compressed without alpha.
class ImageEtc final : public engine::Image {
public:
    engine::Texture* GetAlphaTexture() const override;
    /// Null makes it opaque.
    void SetAlphaTex(engine::Texture* texture);

    void ListFields(engine::FieldVisitor& fields) override;

private:
    engine::Ref<engine::Texture> mAlphaTex;
};

} // namespace vantor
