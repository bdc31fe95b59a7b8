/*
 * Keeps a box as centre and size and lets Bullet test segments against it in the collider's own
 * space.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/world/FieldVisitor.h"

#include <LinearMath/btAabbUtil2.h>

namespace vantor::engine {

void BoxCollider::SetCenter(const Vec3& center) {
    mCenter = center;
    MarkStale();
}

void BoxCollider::SetSize(const Vec3& size) {
    mSize = size;
    MarkStale();
}

void BoxCollider::ListFields(FieldVisitor& fields) {
    fields("center", mCenter);
    fields("size", mSize);
}

std::optional<Collider::Crossing> BoxCollider::Cross(const Vec3& from, const Vec3& to) const {
    const Bounds box = GetBox();
    // Goes in as the farthest fraction to accept, the whole segment, and comes out as the place of
    // entry.
    btScalar fraction = 1;
    btVector3 normal(0, 0, 0);
    // Bullet would report a start inside the box as a hit at fraction 0, so that case is ruled out
    // first.
    if (box.Contains(from) ||
        !btRayAabb(ToBullet(from), ToBullet(to), ToBullet(box.Min()), ToBullet(box.Max()), fraction, normal))
        return std::nullopt;
    return Crossing{fraction, FromBullet(normal)};
}

} // namespace vantor::engine
