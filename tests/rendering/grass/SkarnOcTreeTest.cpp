/*
 * Tests the octree behind the grass without rendering it: growth, queries, thinning, XML and
 * rejected input. Blades go in through AddObj(), ComputeLowLevel() splits each leaf into a base
 * set and a set for full density, and GetInBounds() returns the first or both. Saved XML stands
 * for the whole state of a tree, so equal texts are taken as equal trees. The last two tests cover
 * the asset that stores a tree and the list type.
 */
#include "base/Error.h"
#include "engine/world/Instantiate.h"
#include "engine/world/JsonFieldReader.h"
#include "rendering/grass/SkarnGrassesData.h"
#include "rendering/grass/SkarnList.h"
#include "support/GrassField.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <set>

namespace vantor::skarn_grass {
namespace {

using testing::ElementsAre;

// Upright, unturned and of scale 1, so blades differ in position alone.
SkarnOcTreeObj BladeAt(float x, float y = 0, float z = 0) {
    return {{x, y, z}, kUp, 0, 1};
}

std::vector<float> XsOf(const SkarnOcTreeNode::Blades& blades) {
    std::vector<float> xs;
    for (const SkarnOcTreeObj& blade : blades)
        xs.push_back(blade.GetPositon().x);
    return xs;
}

std::string TreeXml(const std::string& nodes) {
    return "<tree Id_count='9' has_element='True'>" + nodes + "</tree>";
}

TEST(SkarnOcTree, GrowsTowardsNewBladesAndSavesItsShape) {
    SkarnOcTree tree;
    tree.AddObj(BladeAt(1, 0, 1));
    // The root doubles towards the blade until it holds it: size 4 around (0, 0, 0), 8 around (2,
    // 2, 2), then 16 around (6, -2, -2).
    tree.AddObj(BladeAt(9, 0, 1));
    // Hands out 0 and moves the counter on, hence the Id_count of 1 in the saved text.
    EXPECT_EQ(tree.GetNewId(), 0);
    EXPECT_TRUE(tree.IsDirty());
    // A child's index adds 1 for the upper half in z, 2 in x and 4 in y. The old root lies low in
    // x but high in y and z, which makes 5. Blade data is the position, the rotation as a
    // quaternion and the scale.
    EXPECT_EQ(tree.SaveToXml(), R"(<tree Id_count="1" has_element="True">
  <node i="0" s="16" c="6,-2,-2">
    <node i="5" s="8" c="2,2,2">
      <node i="0" s="4" c="0,0,0">
        <obj data="1,0,1,0,0,0,1,1" />
      </node>
    </node>
    <node i="7" s="8" c="10,2,2">
      <node i="0" s="4" c="8,0,0">
        <obj data="9,0,1,0,0,0,1,1" />
      </node>
    </node>
  </node>
</tree>
)");

    Vec3 min, max;
    // The area is that of the leaves and not of the root: they span -2 to 2 and 6 to 10 in x,
    // while the root reaches 14.
    tree.GetArea(min, max);
    EXPECT_EQ(Bounds::FromMinMax(min, max), Bounds::FromMinMax({-2, -2, -2}, {10, 2, 2}));
    // An empty tree must overwrite both values, which still hold the area from above.
    SkarnOcTree().GetArea(min, max);
    EXPECT_EQ(Bounds::FromMinMax(min, max), Bounds());

    // This is the exact centre of the root, where all eight children meet.
    tree.AddObj(BladeAt(6, -2, -2));
    EXPECT_NE(tree.GetRoot()->GetChild(0), nullptr) << "a point on the dividing planes goes to the lower half";
}

TEST(SkarnOcTree, QueriesAgreeWithTestingEveryBlade) {
    SkarnOcTree tree;
    const std::vector<Mat4> blades = test::SowGrass(tree, 20000, 100);
    tree.ComputeLowLevel();

    for (const Vec3& eye : {Vec3(0, 6, 0), Vec3(-60, 20, 10), Vec3(30, 25, 30)}) {
        const Frustum frustum = test::ViewFrom(eye, {20, 0, 31}, 70);
        std::vector<Mat4> full, thin;
        tree.GetInBounds(true, frustum, full);
        tree.GetInBounds(false, frustum, thin);
        std::set<std::pair<float, float>> found;
        for (const Mat4& blade : full)
            EXPECT_TRUE(found.emplace(blade[3].x, blade[3].z).second);
        for (const Mat4& blade : blades) {
            const bool isFound = found.contains({blade[3].x, blade[3].z});
            // Found if it is in view, and only if a leaf around it could be.
            ASSERT_TRUE(isFound ? frustum.Intersects({blade[3], Vec3(4)}) : !frustum.Intersects({blade[3], {}}));
        }
        // The base set is rounded up, such as 3 of 5, so its share lies a little above one half.
        EXPECT_NEAR(double(thin.size()) / full.size(), 0.51, 0.02);

        std::vector<const SkarnOcTreeObj*> base;
        // This form takes no density and returns the base set.
        tree.GetInBounds(frustum, base);
        EXPECT_EQ(base.size(), thin.size());
    }

    std::vector<const SkarnOcTreeNode*> leaves;
    // Leaves meet at z = 2, just where the box ends, so the leaf beyond is counted too.
    tree.GetInBounds(Bounds::FromMinMax({-1, -1, 0}, {1, 1, 2}), leaves);
    EXPECT_EQ(leaves.size(), 2u) << "a touching face counts";
}

TEST(SkarnOcTree, DensitySplitThinsTheCrowdedSpotsFirst) {
    SkarnOcTreeNode leaf({0, 0, 0}, 4);
    for (const float x : {10, 3, 1})
        leaf.Add(BladeAt(x));
    // Three blades are too few to split, so all stay in the base set.
    leaf.ComputeLowLevel();
    EXPECT_THAT(XsOf(leaf.GetObjs()), ElementsAre(10, 3, 1));

    leaf.Add(BladeAt(0));
    // Blades leave one by one, the one closest to its neighbour first and the earlier one on a
    // tie. Of 10, 3, 1, 0 the 1 goes, being 1 from 0; then 3 goes, as 3 and 0 are now equally
    // close.
    leaf.ComputeLowLevel();
    EXPECT_THAT(XsOf(leaf.GetObjs()), ElementsAre(10, 0));
    EXPECT_THAT(XsOf(leaf.GetObjsHeight()), ElementsAre(1, 3));

    leaf.Add(BladeAt(50));
    // Both sets are joined again before the split: 10, 0, 50, 1, 3. Now 0 comes before 1 and
    // leaves first, then 1, which is 2 from 3.
    leaf.ComputeLowLevel();
    EXPECT_THAT(XsOf(leaf.GetObjs()), ElementsAre(10, 50, 3));
    EXPECT_THAT(XsOf(leaf.GetObjsHeight()), ElementsAre(0, 1));
}

TEST(SkarnOcTree, XmlGoesThereAndBack) {
    SkarnOcTree tree, loaded;
    test::SowGrass(tree, 2000, 40);
    // A tilted, turned and scaled blade, since the axis isn't of unit length and the rotation
    // isn't trivial.
    tree.AddObj({{1, 2, 3}, {1, 1, 0}, 70, 2.5f});
    tree.ComputeLowLevel();
    loaded.LoadFromXML(tree.SaveToXml());

    for (const bool fullDensity : {false, true}) {
        std::vector<Mat4> before, after;
        tree.GetInBounds(fullDensity, test::ViewFrom({0, 50, -50}, {}, 200), before);
        loaded.GetInBounds(fullDensity, test::ViewFrom({0, 50, -50}, {}, 200), after);
        ASSERT_EQ(after.size(), before.size());
        ASSERT_GT(after.size(), fullDensity ? 2000u : 1000u);
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Positions must survive the text exactly, and in the same order. The axes pass
            // through a quaternion, so they get a tolerance; the w of 0 keeps the position out of
            // that comparison.
            ASSERT_EQ(after[i][3], before[i][3]);
            ASSERT_LT(glm::distance(after[i] * Vec4(1, 2, 3, 0), before[i] * Vec4(1, 2, 3, 0)), 1e-4f);
        }
    }
}

TEST(SkarnOcTree, ReadsPlaceholdersAndTheOlderFormAndPrunes) {
    SkarnOcTree tree;
    // Child 1 has a leaf without blades. The nodes of size 0 are placeholders: they make no child,
    // and the one with index 7 leaves the real child 7 alone.
    tree.LoadFromXML(TreeXml(R"(<node i='0' s='16' c='0,0,0'>
        <node i='1' s='8' c='-4,-4,4'><node i='0' s='4' c='-6,-6,2'/></node>
        <node i='7' s='8' c='4,4,4'><node i='0' s='4' c='2,2,2'><obj mat='1,2,3,4,5,6,7,8,9,10,11,12'/></node></node>
        <node i='7' s='0' c='0,0,0'/><node i='2' s='0' c='0,0,0'/></node>)"));
    EXPECT_EQ(tree.GetIdCount(), 9);
    EXPECT_EQ(tree.GetRoot()->GetChild(2), nullptr);
    EXPECT_NE(tree.GetRoot()->GetChild(1), nullptr);
    // Removes branches that hold no blade, here child 1.
    tree.ClearUnused();
    EXPECT_EQ(tree.GetRoot()->GetChild(1), nullptr);

    // A tree marked as having no elements loads without an error and leaves the earlier nodes, so
    // the blade is still found. Its mat lists rows while Mat4 takes columns, which puts the
    // position at (4, 8, 12).
    tree.LoadFromXML("<tree Id_count='3' has_element='False'/>");
    std::vector<Mat4> all;
    tree.GetAll(all);
    EXPECT_THAT(all, ElementsAre(Mat4({1, 5, 9, 0}, {2, 6, 10, 0}, {3, 7, 11, 0}, {4, 8, 12, 1})));

    const test::LogCapture logged;
    tree.Print();
    EXPECT_TRUE(logged.Has("    center:(2, 2, 2) size:4"));
    EXPECT_TRUE(logged.Has("=>=(4, 8, 12);"));
}

TEST(SkarnOcTree, BadInputLeavesTheTreeAsItWas) {
    // Well formed but 200000 levels deep, so loading must end in an Error before the nesting
    // exhausts the stack.
    std::string endless;
    for (const char* tag : {"<node i='0' s='8' c='0,0,0'>", "</node>"})
        for (int i = 0; i < 200000; ++i)
            endless += tag;

    SkarnOcTree tree;
    // Fails on a tree that has no root yet; the next blade must still go in normally.
    EXPECT_THROW(tree.AddObj(BladeAt(3e9f)), Error);
    tree.AddObj(BladeAt(1));
    const std::string before = tree.SaveToXml();

    for (const float far : {NAN, INFINITY, 3e38f, -2e9f})
        EXPECT_THROW(tree.AddObj(BladeAt(0, far)), Error) << far;
    // Each text breaks a rule: required attributes, a size that is a power of two, a centre of
    // three numbers in range, a child index from 0 to 7, and blade values that are finite and not
    // too large. The comparison below shows that a failed load changes nothing.
    for (const std::string& xml : {
             std::string("<tree"),
             std::string("<bush/>"),
             std::string("<tree has_element='False'/>"),
             TreeXml("<node s='12' c='0,0,0'/>"),
             TreeXml("<node s='-4' c='0,0,0'/>"),
             TreeXml("<node s='4' c='0,0'/>"),
             TreeXml("<node s='4' c='2147483647,0,0'/>"),
             TreeXml("<node s='8' c='0,0,0'><node i='8' s='4' c='2,2,2'/></node>"),
             TreeXml("<node s='8' c='0,0,0'><node i='-1' s='4' c='2,2,2'/></node>"),
             TreeXml("<node s='4' c='0,0,0'><obj/></node>"),
             TreeXml("<node s='4' c='0,0,0'><hig data='nan,0,0,0,0,0,1,1'/></node>"),
             TreeXml("<node s='4' c='0,0,0'><obj data='0,0,0,0,0,0,1,3e25'/></node>"),
             TreeXml("<node s='4' c='0,0,0'><obj mat='1,0,0,1,0,1,0,0,3e38,0,1,1'/></node>"),
             TreeXml(endless),
         })
        EXPECT_THROW(tree.LoadFromXML(xml), Error) << xml.substr(0, 120);
    EXPECT_EQ(tree.SaveToXml(), before);

    // Large but still allowed. A root of 2^27, about 134 million, can't reach 200 million from the
    // origin, so it doubles once more to 2^28.
    tree.AddObj(BladeAt(2e8f, -2e8f, 7));
    EXPECT_EQ(tree.GetRoot()->GetSize(), 1 << 28);
}

TEST(SkarnGrassesData, IsStoredAsXmlAndCanBeCopied) {
    test::TestEngine engine;
    SkarnOcTree tree;
    tree.AddObj(BladeAt(1, 2, 3));
    auto& data = engine::Create<SkarnGrassesData>();
    engine::JsonFieldReader::Read(data, Json::Parse("{\"tree\": " + Json::Quote(tree.SaveToXml()) + "}"), {});
    // Turns the text that was read into the tree, so it has to follow the reading of the fields.
    data.OnFieldsSet();
    EXPECT_EQ(engine::Instantiate(data).Tree.SaveToXml(), tree.SaveToXml());
}

TEST(SkarnList, KeepsItsOrder) {
    SkarnList<int> list;
    for (int i = 0; i < 7; ++i)
        list.Add(i);
    // Later items move down by one instead of the last one filling the gap. Six are left, so index
    // 6 is past the end and must change nothing.
    list.RemoveAt(2);
    EXPECT_THROW(list.RemoveAt(6), Error);
    EXPECT_EQ(std::vector(list.GetData().begin(), list.GetData().end()), std::vector({0, 1, 3, 4, 5, 6}));
}

} // namespace
} // namespace vantor::skarn_grass
