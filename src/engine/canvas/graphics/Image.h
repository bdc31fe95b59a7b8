#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Sprite.h"

namespace vantor::engine {

enum class ImageType {
    Simple = 0,
    /// The sprite's border keeps its size and the middle stretches.
    Sliced = 1,
    /// Only a share of the sprite shows.
    Filled = 3,
};

enum class FillMethod {
    /// Origin 0 is the left, 1 the right.
    Horizontal = 0,
    /// Origin 0 is the bottom, 1 the top.
    Vertical = 1,
    /// Around the centre. Origin 0 is the bottom, 1 the right, 2 the top, 3 the left.
    Radial = 4,
};

/// Shows a sprite, or without one a plain rectangle. One pixel of the sprite is one unit of the canvas.
class Image : public Graphic {
public:
    Sprite* GetSprite() const { return mSprite.Get(); }
    void SetSprite(Sprite* sprite);
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    ImageType GetType() const { return mType; }
    void SetType(ImageType type);
    /// Whether a simple or filled image keeps the sprite's proportions, around its pivot.
    bool GetPreserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool preserve) { SetMeshField(mPreserveAspect, preserve); }

    FillMethod GetFillMethod() const { return mFillMethod; }
    void SetFillMethod(FillMethod method) { SetMeshField(mFillMethod, method); }
    int GetFillOrigin() const { return mFillOrigin; }
    void SetFillOrigin(int origin) { SetMeshField(mFillOrigin, origin); }
    bool GetFillClockwise() const { return mFillClockwise; }
    void SetFillClockwise(bool clockwise) { SetMeshField(mFillClockwise, clockwise); }
    float GetFillAmount() const { return mFillAmount; }
    /// Kept within 0..1.
    void SetFillAmount(float amount) { SetMeshField(mFillAmount, Clamp01(amount)); }

    /// Pointers pass through where the sprite is less opaque than this.
    float AlphaHitThreshold = 0;

    Texture* GetMainTexture() const override;
    bool IsHitAt(Vec2 point) const override;
    LayoutSizes GetLayoutSizes(Axis axis) override;

    void ListFields(FieldVisitor& fields) override;

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    /// The lines that cut the picture into three columns and rows, locally and in the texture.
    struct Slices {
        std::array<Vec2, 4> position;
        std::array<Vec2, 4> uv;
    };

    Rect GetDrawnArea() const;
    Slices GetSlices() const;
    void BuildFilled(CanvasMesh& mesh, Rect area, Rect uv) const;

    Ref<Sprite> mSprite;
    ImageType mType = ImageType::Simple;
    FillMethod mFillMethod = FillMethod::Horizontal;
    int mFillOrigin = 0;
    float mFillAmount = 1;
    bool mFillClockwise = true;
    bool mPreserveAspect = false;
};

} // namespace vantor::engine
