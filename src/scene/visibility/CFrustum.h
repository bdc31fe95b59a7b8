#pragma once

#include "base/Math.h"

namespace vantor {

/// A perspective view as an eye, three axes and two slopes.
class CFrustum {
public:
    /// `fieldOfView` is vertical, in degrees.
    void SetPerspective(float fieldOfView, float aspect, float nearZ, float farZ);
    /// The axes are unit vectors.
    void Build(const Vec3& eye, const Vec3& forward, const Vec3& right, const Vec3& up);

    /// Conservative: false only if the whole box lies outside one and the same plane.
    bool IsAABBIn(const Vec3& min, const Vec3& max) const;

private:
    Vec3 mEyePosition;
    Vec3 mForwardVector = kForward;
    Vec3 mRightVector = kRight;
    Vec3 mUpVector = kUp;
    /// Half the width and half the height of the view, one unit ahead.
    float mRFactor = 1;
    float mUFactor = 1;
    float mNearZ = 0;
    float mFarZ = 0;
};

} // namespace vantor
