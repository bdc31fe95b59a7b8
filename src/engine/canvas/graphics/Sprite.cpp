/*
 * Derives a sprite's pixel rectangle and texture coordinates from the texture's size, asked for at
 * each call instead of stored.
 */
#include "engine/canvas/graphics/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

Sprite::Sprite(Texture& texture, const Rect& rect, Vec2 pivot, const Vec4& border)
    : mTexture(texture), mRect(rect), mPivot(pivot), mBorder(border) {}

Texture* Sprite::GetTexture() const {
    return mTexture.Get();
}

Rect Sprite::GetRect() const {
    return mRect == Rect() ? Rect::FromMinMax({}, GetTextureSize()) : mRect;
}

Rect Sprite::GetUvRect() const {
    const Rect rect = GetRect();
    // Pixels 64 to 128 of a texture 256 wide become 0.25 to 0.5.
    return Rect::FromMinMax(rect.Min() / GetTextureSize(), rect.Max() / GetTextureSize());
}

Vec2 Sprite::GetTextureSize() const {
    return mTexture ? Vec2(mTexture->GetWidth(), mTexture->GetHeight()) : Vec2(1);
}

void Sprite::ListFields(FieldVisitor& fields) {
    fields("texture", mTexture);
    fields("rect", mRect);
    fields("pivot", mPivot);
    fields("border", mBorder);
}

} // namespace vantor::engine
