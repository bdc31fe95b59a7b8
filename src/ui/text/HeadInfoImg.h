#pragma once

#include "engine/canvas/graphics/Image.h"

namespace vantor {

namespace engine {
class Font;
}

/// An image that draws with a font's texture, and so shares a draw with the labels in that font.
class HeadInfoImg final : public engine::Image {
public:
    engine::Font* GetFont() const;
    void SetFont(engine::Font* font);

    void FontTextureChanged();

    engine::Texture* GetMainTexture() const override;
    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Font> mFont;
};

} // namespace vantor
