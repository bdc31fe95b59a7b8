#include "engine/navigation/NavPolygons.h"

#include "engine/world/FieldVisitor.h"

#include <fmt/format.h>

namespace vantor::engine {

void NavPolygons::Polygon::ListFields(FieldVisitor& fields) {
    fields("corners", corners);
    fields("area", area);
    fields("relief", relief);
}

void NavPolygons::ListFields(FieldVisitor& fields) {
    fields("vertices", vertices);
    fields("polygons", polygons);
}

std::string NavPolygons::ToDocument() const {
    std::vector<std::string> points, outlines;
    for (const Vec3& vertex : vertices)
        points.push_back(fmt::format("[{},{},{}]", vertex.x, vertex.y, vertex.z));
    for (const Polygon& polygon : polygons)
        outlines.push_back(fmt::format(R"({{"corners":[{}],"area":{},"relief":[{}]}})", fmt::join(polygon.corners, ","),
                                       polygon.area, fmt::join(polygon.relief, ",")));
    return fmt::format(R"({{"type":"NavMeshData","vertices":[{}],"polygons":[{}]}})", fmt::join(points, ","),
                       fmt::join(outlines, ","));
}

} // namespace vantor::engine
