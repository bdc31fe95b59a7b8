#include "support/GrassField.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <random>

namespace vantor::test {

std::vector<Mat4> SowGrass(skarn_grass::SkarnOcTree& tree, int count, float width) {
    std::minstd_rand random;
    std::uniform_real_distribution<float> share(-0.5f, 0.5f);
    std::vector<Mat4> blades;
    for (int i = 0; i < count; ++i) {
        // Only the first blade of a tree can lie outside its cube; one at the origin does not.
        const Vec2 spot = Vec2{share(random), share(random)} * (i == 0 ? 0 : width);
        const Vec3 position(spot.x, 3 * std::sin(spot.x / 20), spot.y);
        const skarn_grass::SkarnOcTreeObj blade{position, kUp, 360 * share(random), 1 + share(random)};
        tree.AddObj(blade);
        blades.push_back(blade.mat);
    }
    return blades;
}

Frustum ViewFrom(const Vec3& eye, const Vec3& target, float far) {
    return Frustum::FromMatrix(glm::perspective(60 * kDegToRad, 16 / 9.0f, 0.3f, far) * glm::lookAt(eye, target, kUp));
}

} // namespace vantor::test
