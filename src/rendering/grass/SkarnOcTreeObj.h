#pragma once

#include "base/Math.h"

#include <string>
#include <string_view>

namespace vantor::skarn_grass {

/// One blade of grass: nothing but its placement.
struct SkarnOcTreeObj {
    explicit SkarnOcTreeObj(const Mat4& transform) : mat(transform) {}
    SkarnOcTreeObj(const Vec3& position, const Vec3& up, float degrees, float scale)
        : mat(MakeTransform(position, AngleAxis(degrees, up), Vec3(scale))) {}

    Vec3 GetPositon() const { return Vec3(mat[3]); }

    /// The value of its XML element's "data": position, rotation and one scale. Shear and uneven scale are lost.
    std::string SaveToXML() const;

    // These read the attribute "data", and the older "mat" with the matrix's top three rows. Both throw Error.
    static SkarnOcTreeObj FromData(std::string_view text);
    static SkarnOcTreeObj FromRows(std::string_view text);

    Mat4 mat;
};

} // namespace vantor::skarn_grass
