#include "rendering/grass/SkarnOcTreeObj.h"

#include "rendering/grass/NumberList.h"

namespace vantor::skarn_grass {

std::string SkarnOcTreeObj::SaveToXML() const {
    const Vec3 p = GetPositon();
    // Rounding keeps a rotation from coming back bit for bit; the position, which decides the cube, does.
    const Quat q = LookRotation(Vec3(mat[2]), Vec3(mat[1]));
    return fmt::format("{},{},{},{},{},{},{},{}", p.x, p.y, p.z, q.x, q.y, q.z, q.w, glm::length(Vec3(mat[0])));
}

SkarnOcTreeObj SkarnOcTreeObj::FromData(std::string_view text) {
    const auto n = ParseNumberList<float, 8>(text);
    const Quat rotation = glm::normalize(Quat(n[6], n[3], n[4], n[5]));
    return SkarnOcTreeObj(MakeTransform({n[0], n[1], n[2]}, rotation, Vec3(n[7])));
}

SkarnOcTreeObj SkarnOcTreeObj::FromRows(std::string_view text) {
    const auto numbers = ParseNumberList<float, 12>(text);
    Mat4 transform;
    for (int i = 0; i < 12; ++i)
        transform[i % 4][i / 4] = numbers[i];
    return SkarnOcTreeObj(transform);
}

} // namespace vantor::skarn_grass
