#pragma once

#include "base/Geometry.h"
#include "engine/world/Object.h"

namespace vantor::engine {

class Texture;

/// A rectangle of a texture, which it does not own. Lengths are pixels, from the bottom left.
class Sprite : public Asset {
public:
    Sprite() = default;
    /// An empty `rect` stands for the whole texture. `pivot` is a fraction of the rectangle.
    explicit Sprite(Texture& texture, const Rect& rect = {}, Vec2 pivot = Vec2(0.5f), const Vec4& border = {});

    Texture* GetTexture() const;
    /// 1 by 1 without a texture.
    Vec2 GetTextureSize() const;
    Rect GetRect() const;
    /// The rectangle in texture coordinates.
    Rect GetUvRect() const;
    /// From the rectangle's corner.
    Vec2 GetPivot() const { return mPivot * GetRect().Size(); }
    /// The edges that slicing does not stretch: left, bottom, right, top.
    const Vec4& GetBorder() const { return mBorder; }

    void ListFields(FieldVisitor& fields) override;

private:
    Ref<Texture> mTexture;
    Rect mRect;
    Vec2 mPivot{0.5f};
    Vec4 mBorder;
};

} // namespace vantor::engine
