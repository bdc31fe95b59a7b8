/*
 * Tests axis-aligned boxes against a perspective view by measuring their corners along the eye's
 * own axes. SetPerspective gives the slopes and the depth range, Build the eye and its axes;
 * IsAABBIn combines both, so each must be up to date before it is called.
 */
#include "scene/visibility/CFrustum.h"

namespace vantor {

void CFrustum::SetPerspective(float fieldOfView, float aspect, float nearZ, float farZ) {
    mUFactor = std::tan(fieldOfView * 0.5f * kDegToRad);
    mRFactor = mUFactor * aspect;
    mNearZ = nearZ;
    mFarZ = farZ;
}

void CFrustum::Build(const Vec3& eye, const Vec3& forward, const Vec3& right, const Vec3& up) {
    mEyePosition = eye;
    mForwardVector = forward;
    mRightVector = right;
    mUpVector = up;
}

bool CFrustum::IsAABBIn(const Vec3& min, const Vec3& max) const {
    const auto sideOf = [](float value, float low, float high) { return value < low ? 1u : value > high ? 2u : 0u; };
    // Holds one bit for each plane that all corners so far lie outside of; once it is 0, no plane
    // can rule the box out and the loop ends.
    unsigned sharedPlanes = ~0u;
    for (int corner = 0; corner < 8 && sharedPlanes != 0; ++corner) {
        const Vec3 offset =
            Vec3(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z) - mEyePosition;
        const float z = glm::dot(offset, mForwardVector);
        // With mRFactor 1, a corner 10 ahead and 12 to the right exceeds the limit of 10 and gives
        // 2, while one 12 to the left gives 1. The two share no bit, so a box spanning the view
        // isn't rejected by its sides.
        sharedPlanes &= sideOf(glm::dot(offset, mRightVector), -mRFactor * z, mRFactor * z) |
                        sideOf(glm::dot(offset, mUpVector), -mUFactor * z, mUFactor * z) << 2 |
                        sideOf(z, mNearZ, mFarZ) << 4;
    }
    return sharedPlanes == 0;
}

} // namespace vantor
