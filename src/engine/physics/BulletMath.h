#pragma once

// For this folder's source files only: it brings in Bullet.

#include "base/Math.h"

#include <LinearMath/btVector3.h>

namespace vantor::engine {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

} // namespace vantor::engine
