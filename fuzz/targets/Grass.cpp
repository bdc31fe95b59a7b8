// The XML of a grass tree. One that is accepted must survive being queried, edited, saved and read again.

#include "Driver.h"
#include "rendering/grass/SkarnOcTree.h"

namespace vantor::fuzz {

void Run(ByteView input) {
    skarn_grass::SkarnOcTree tree;
    tree.LoadFromXML(AsText(input));

    std::vector<Mat4> blades, visible, reread;
    tree.GetAll(blades);
    tree.GetInBounds(true, Frustum::FromMatrix(Mat4(1)), visible);
    Vec3 min, max;
    tree.GetArea(min, max);

    skarn_grass::SkarnOcTree copy;
    Try([&] { copy.LoadFromXML(tree.SaveToXml()); });
    copy.GetAll(reread);
    Require(reread.size() == blades.size());

    tree.ComputeLowLevel();
    tree.ClearUnused();
    tree.GetNewId();
    tree.AddObj({{100, 0, -100}, kUp, 0, 1});
}

} // namespace vantor::fuzz
