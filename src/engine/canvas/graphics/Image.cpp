/*
 * Builds the mesh of a sprite by cutting its area into three by three cells, or, for a partial
 * fill, by making one trimmed quad or a fan around the centre. GetDrawnArea settles where the
 * picture lies, and GetSlices pairs lines in that area with lines in the texture. Drawing and the
 * opacity test for pointers both use these slices, so a hit reads the texture where the mesh shows
 * it.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/render/Texture2D.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {
namespace {

/// The left and bottom edges, and the right and top ones.
std::pair<Vec2, Vec2> BordersOf(const Sprite* sprite) {
    const Vec4 border = sprite ? sprite->GetBorder() : Vec4();
    return {{border.x, border.y}, {border.z, border.w}};
}

Rect UvOf(const Sprite* sprite) {
    return sprite ? sprite->GetUvRect() : Rect{0, 0, 1, 1};
}

/// Where a line from the centre of the unit square leaves it, so many turns anticlockwise from straight down.
Vec2 RimPoint(float turns) {
    // Dividing by the larger component stretches the direction until it meets the square. At 0.125
    // turns it is about (0.71, -0.71), which becomes (1, -1) and gives the lower right corner, (1,
    // 0).
    const Vec2 direction(std::sin(turns * 2 * kPi), -std::cos(turns * 2 * kPi));
    return Vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

void Image::SetSprite(Sprite* sprite) {
    // The sprite decides the preferred size, the texture coordinates and the texture, so layout,
    // mesh and material are all out of date.
    if (Change(mSprite, sprite))
        SetAllDirty();
}

void Image::SetNativeSize() {
    if (!mSprite)
        return;
    const Vec2 size = mSprite->GetRect().Size();
    RectTransform& rect = GetRectTransform();
    // With both anchors at one point the parent's size adds nothing, and the size delta alone is
    // the size.
    rect.SetAnchorMax(rect.GetAnchorMin());
    rect.SetSizeDelta(size);
}

void Image::SetType(ImageType type) {
    if (Change(mType, type))
        SetAllDirty();
}

Texture* Image::GetMainTexture() const {
    return mSprite ? mSprite->GetTexture() : nullptr;
}

bool Image::IsHitAt(Vec2 point) const {
    // Without a threshold, or without a texture whose pixels can be read, the whole rectangle
    // hits.
    const Texture2D* texture = AlphaHitThreshold > 0 ? Cast<Texture2D>(GetMainTexture()) : nullptr;
    if (!texture || !texture->IsReadable())
        return true;

    const Slices slices = GetSlices();
    Vec2 uv;
    for (const Axis axis : {kAxisX, kAxisY}) {
        // Counts the inner lines that the point has reached. With lines at 0, 10, 90 and 100, a
        // point at 95 has reached two and lies in slice 2, halfway along.
        const int slice = (point[axis] >= slices.position[1][axis]) + (point[axis] >= slices.position[2][axis]);
        const float from = slices.position[slice][axis], length = slices.position[slice + 1][axis] - from;
        // Avoids a division by zero. Without borders the outer slices are empty, so a point beside
        // a picture that keeps its proportions falls into one and misses.
        if (length <= 0)
            return false;
        uv[axis] = Lerp(slices.uv[slice][axis], slices.uv[slice + 1][axis], (point[axis] - from) / length);
    }
    const Vec2 pixel = uv * Vec2(texture->GetWidth(), texture->GetHeight());
    return texture->GetPixel(FloorToInt(pixel.x), FloorToInt(pixel.y)).a >= AlphaHitThreshold;
}

LayoutSizes Image::GetLayoutSizes(Axis axis) {
    if (!mSprite)
        return {0, 0};
    const auto [low, high] = BordersOf(mSprite.Get());
    // A sliced image prefers just the room its borders take: 25 for borders of 10 and 15, however
    // wide the sprite is.
    const bool stretches = mType == ImageType::Sliced && low + high != Vec2();
    return {0, (stretches ? low + high : mSprite->GetRect().Size())[axis]};
}

void Image::ListFields(FieldVisitor& fields) {
    Graphic::ListFields(fields);
    fields("sprite", mSprite);
    fields("imageType", mType);
    fields("preserveAspect", mPreserveAspect);
    fields("fillMethod", mFillMethod);
    fields("fillOrigin", mFillOrigin);
    fields("fillClockwise", mFillClockwise);
    fields("fillAmount", mFillAmount);
}

void Image::BuildMesh(CanvasMesh& mesh) {
    // A full fill goes on to the slices, which have no borders for this type and so give one whole
    // quad.
    if (mType == ImageType::Filled && mFillAmount < 1)
        return BuildFilled(mesh, GetDrawnArea(), UvOf(mSprite.Get()));

    const Slices slices = GetSlices();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            // Cells without area are skipped; an image without borders keeps only the middle one.
            if (const Rect area = cell(slices.position); area.width > 0 && area.height > 0)
                mesh.AddQuad(area, cell(slices.uv), ToColor32(GetColor()));
        }
}

Rect Image::GetDrawnArea() const {
    const Rect rect = GetRectTransform().GetRect();
    const Vec2 natural = mSprite ? mSprite->GetRect().Size() : Vec2();
    if (!mPreserveAspect || mType == ImageType::Sliced || natural.x <= 0 || natural.y <= 0)
        return rect;
    // The smaller ratio makes the whole picture fit. A 200 by 100 sprite in a 100 by 100 rectangle
    // is scaled by 0.5 to 100 by 50; with its pivot in the middle it starts at (-50, -25), as the
    // pivot is the local origin.
    const Vec2 size = natural * std::min(rect.width / natural.x, rect.height / natural.y);
    const Vec2 min = -size * GetRectTransform().GetPivot();
    return Rect::FromMinMax(min, min + size);
}

Image::Slices Image::GetSlices() const {
    const Rect area = GetDrawnArea(), uv = UvOf(mSprite.Get());
    const auto [low, high] = BordersOf(mType == ImageType::Sliced ? mSprite.Get() : nullptr);
    const Vec2 texel = mSprite ? 1.0f / mSprite->GetTextureSize() : Vec2();
    // In a rectangle too small for them, the borders shrink together.
    const Vec2 fit = glm::clamp(area.Size() / glm::max(low + high, Vec2(1)), 0.0f, 1.0f);
    // Only the positions shrink. Borders of 10 and 10 in a width of 10 get a fit of 0.5 and take 5
    // each, yet still show all their texels.
    return {{area.Min(), area.Min() + low * fit, area.Max() - high * fit, area.Max()},
            {uv.Min(), uv.Min() + low * texel, uv.Max() - high * texel, uv.Max()}};
}

void Image::BuildFilled(CanvasMesh& mesh, Rect area, Rect uv) const {
    if (mFillAmount <= 0 || area.width <= 0 || area.height <= 0)
        return;
    // Takes a point as shares of the area and applies them to position and texture alike, so a
    // fill cuts the picture instead of squeezing it.
    const auto at = [&](Vec2 share) {
        return CanvasVertex{Vec3(area.Min() + area.Size() * share, 0), ToColor32(GetColor()),
                            uv.Min() + uv.Size() * share};
    };

    if (mFillMethod != FillMethod::Radial) {
        const Axis axis = mFillMethod == FillMethod::Vertical ? kAxisY : kAxisX;
        Vec2 min(0), max(1);
        // An amount of 0.25 from origin 1 covers the shares 0.75 to 1.
        if (mFillOrigin == 1)
            min[axis] = 1 - mFillAmount;
        else
            max[axis] = mFillAmount;
        const CanvasVertex corners[] = {at(min), at({min.x, max.y}), at(max), at({max.x, min.y})};
        return mesh.AddQuad(corners);
    }

    const auto rim = [&](float turns) {
        // Each origin is a quarter turn further on. RimPoint runs anticlockwise, so a clockwise
        // fill subtracts.
        return at(RimPoint(static_cast<float>(mFillOrigin % 4) / 4 + (mFillClockwise ? -turns : turns)));
    };
    // Room for the most a fill needs: the centre, the start, four corners and the end.
    std::array<CanvasVertex, 7> fan{at(Vec2(0.5f)), rim(0)};
    std::size_t count = 2;
    // The start is the middle of a side, so corners come at odd eighths of a turn. An amount of
    // 0.5 passes two of them and makes five vertices.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner < mFillAmount)
            fan[count++] = rim(corner);
    fan[count++] = rim(mFillAmount);
    mesh.AddPolygon({fan.data(), count});
}

} // namespace vantor::engine
