/*
 * Checks ray casts against box, sphere and mesh colliders by comparing hits with heights worked
 * out by hand or by a plain search. Place puts a collider into the scene, and HeightAt drops a ray
 * on it and gives back the top of whatever stands at that x and z. The tests then move, resize,
 * disable or destroy colliders and cast again, often with no Step in between, so a stale search
 * tree shows up as a wrong height. One test goes through a camera and its raycaster instead.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <random>

namespace vantor::engine {
namespace {

// Lies below y -500, the lowest point a HeightAt ray can reach, so it can't be mistaken for a real
// height.
constexpr float kMiss = -9999;

struct PhysicsTest : testing::Test, test::TestEngine {
    template <class T>
    static T& Place(const Vec3& position, int layer = 0) {
        SceneObject& object = SceneObject::Create("collider");
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>();
    }

    static float HeightAt(float x, float z, LayerMask layers = kAllLayers) {
        const auto hit = Physics::Raycast({{x, 1000, z}, -kUp}, 1500, layers);
        return hit ? hit->point.y : kMiss;
    }
};

TEST_F(PhysicsTest, FindsTheNearestHitOnTheAskedLayers) {
    Place<BoxCollider>({0, 1, 0}, 3);
    auto& top = Place<SphereCollider>({0, 9, 0}, 4);
    Place<BoxCollider>({0, 5, 0}, 3);
    // HeightAt's ray runs from y 1000 to -500: this box is above its start, and the next one has
    // its top at -599.5, past its end. The unlimited RaycastAll below does reach the lower one.
    Place<BoxCollider>({0, 1200, 0});
    Place<BoxCollider>({0, -600, 0});

    EXPECT_NEAR(HeightAt(0, 0), 9.5f, 1e-5f);
    EXPECT_NEAR(HeightAt(0, 0, MaskOf(3)), 5.5f, 1e-5f);
    EXPECT_EQ(HeightAt(0, 0, MaskOf(0)), kMiss);
    EXPECT_NEAR(HeightAt(0.5f, 0.5f), 5.5f, 1e-5f) << "along the boxes' edge, past the sphere";

    std::vector<RaycastHit> hits;
    // The direction is 7 long, but distances are in world units: from y 20 the box top at 5.5 is
    // 14.5 away. The box at 1200 lies behind the start, which leaves four hits, nearest first.
    Physics::RaycastAll({{0, 20, 0}, {0, -7, 0}}, INFINITY, kAllLayers, hits);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider.Get(), &top);
    EXPECT_NEAR(hits[1].distance, 14.5f, 1e-5f);
    EXPECT_EQ(hits[1].normal, kUp);
    EXPECT_NEAR(hits[3].distance, 619.5f, 1e-3f);
}

TEST_F(PhysicsTest, SeesEveryChangeWithoutAFrameInBetween) {
    auto& box = Place<BoxCollider>({});
    Transform& parent = SceneObject::Create("parent").GetTransform();
    EXPECT_EQ(HeightAt(0, 0), 0.5f);

    box.GetTransform().SetParent(&parent);
    for (const float x : {0.1f, 10.0f, 20.0f}) {
        parent.SetPosition({x, x, 0});
        EXPECT_NEAR(HeightAt(x, 0), x + 0.5f, 1e-5f);
    }
    EXPECT_EQ(HeightAt(0, 0), kMiss);

    // The parent was left at (20, 20, 0), so the box now spans x -30 to 70. The negative height
    // counts as 4, which puts the top at 20 + 2 = 22.
    box.SetSize({100, -4, 1});
    EXPECT_NEAR(HeightAt(0, 0), 22, 1e-4f);
    box.GetSceneObject().SetLayer(7);
    EXPECT_NEAR(HeightAt(0, 0, MaskOf(7)), 22, 1e-4f);
    box.SetEnabled(false);
    EXPECT_EQ(HeightAt(0, 0), kMiss);
    // Moved while the box is disabled: enabling it must pick up the new place, not the one it was
    // last found at.
    parent.SetPosition({});
    box.SetEnabled(true);
    EXPECT_NEAR(HeightAt(0, 0), 2, 1e-4f);

    parent.SetPosition(kUp);
    DestroyNow(box);
    Step();
    EXPECT_EQ(HeightAt(0, 0), kMiss);
}

// A map's colliders arrive all at once, and the tree is rebuilt for them; every one must stay where it is found.
TEST_F(PhysicsTest, ARebuiltTreeFollowsEveryColliderThatMovesOrGoes) {
    constexpr int kSide = 8;
    std::vector<BoxCollider*> tiles;
    for (int x = 0; x < kSide; ++x)
        for (int z = 0; z < kSide; ++z)
            tiles.push_back(&Place<BoxCollider>({x, (x * kSide + z) % 3, z}));
    const auto expected = [&](int x, int z) { return (x * kSide + z) % 3 + 0.5f; };
    for (int x = 0; x < kSide; ++x)
        for (int z = 0; z < kSide; ++z)
            ASSERT_NEAR(HeightAt(x, z), expected(x, z), 1e-5f) << x << ", " << z;

    // Even tiles rise by 10, then every sixth from 1 on is destroyed. Those are odd, so no tile
    // gets both: tile 2 ends at 12.5, tile 3 stays at 0.5 and tile 7 is gone.
    for (int i = 0; i < kSide * kSide; i += 2)
        tiles[i]->GetTransform().SetPosition(tiles[i]->GetTransform().GetPosition() + Vec3(0, 10, 0));
    for (int i = 1; i < kSide * kSide; i += 6)
        DestroyNow(*tiles[i]);
    Step();
    for (int x = 0; x < kSide; ++x)
        for (int z = 0; z < kSide; ++z) {
            const int i = x * kSide + z;
            const float height = i % 6 == 1 ? kMiss : expected(x, z) + (i % 2 == 0 ? 10 : 0);
            EXPECT_NEAR(HeightAt(x, z), height, 1e-5f) << x << ", " << z;
        }
}

// Between rebuilds the tree takes colliders in, moves and drops them a few at a time: each ray must still find what a
// search of every collider finds.
TEST_F(PhysicsTest, TheTreeAgreesWithEveryColliderThroughManySmallChanges) {
    constexpr int kSide = 12;
    std::mt19937 random(7);
    const auto somewhere = [&] {
        std::uniform_int_distribution<int> cell(0, kSide - 1);
        return Vec3(cell(random), std::uniform_int_distribution<int>(0, 20)(random), cell(random));
    };
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 80; ++i)
        boxes.push_back(&Place<BoxCollider>(somewhere()));

    for (int round = 0; round < 60; ++round) {
        for (int change = 0; change < 5; ++change) {
            const std::size_t i = random() % boxes.size();
            // With one box left, kind 1 falls through to adding, so the list never empties and the
            // modulo above never divides by zero.
            if (const unsigned kind = random() % 3; kind == 0) {
                boxes[i]->GetTransform().SetPosition(somewhere());
            } else if (kind == 1 && boxes.size() > 1) {
                DestroyNow(*boxes[i]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                boxes.push_back(&Place<BoxCollider>(somewhere()));
            }
        }
        for (int x = 0; x < kSide; ++x)
            for (int z = 0; z < kSide; ++z) {
                float highest = kMiss;
                // Several boxes may share a column, so the highest top wins. Positions are whole
                // numbers, which floats hold exactly, so == works here.
                for (const BoxCollider* box : boxes)
                    if (const Vec3 at = box->GetTransform().GetPosition(); at.x == x && at.z == z)
                        highest = std::max(highest, at.y + 0.5f);
                ASSERT_NEAR(HeightAt(x, z), highest, 1e-4f) << "round " << round << " at " << x << ", " << z;
            }
    }
}

TEST_F(PhysicsTest, ShapesFollowRotationAndScale) {
    Transform& box = Place<BoxCollider>({}).GetTransform();
    // With no thickness and a tilt of 45 degrees the box is the plane y = x, so the ray at x 2
    // meets it at y 2.
    box.SetLocalScale({10, 0, 2});
    box.SetEulerAngles({0, 0, 45});
    const auto slope = Physics::Raycast({{2, 50, 0}, -kUp}, 100);
    ASSERT_TRUE(slope);
    EXPECT_NEAR(slope->point.y, 2, 1e-3f);
    EXPECT_NEAR(glm::dot(slope->normal, Normalized({-1, 1, 0})), 1, 1e-4f);

    auto& sphere = Place<SphereCollider>({50, 0, 0});
    sphere.SetCenter({0, 2, 0});
    sphere.SetRadius(2);
    // The sphere stays round and takes the largest factor: radius 2 * 2.5 = 5 around a centre at y
    // 2. Three units off the axis, the surface is sqrt(25 - 9) = 4 above the centre.
    sphere.GetTransform().SetLocalScale({1, 1, 2.5f});
    EXPECT_NEAR(HeightAt(53, 0), 2 + 4, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({{50, 2, 0}, kUp}, 100)) << "from inside";
}

TEST_F(PhysicsTest, MeshCollidersShareAMeshAndHaveNoCracks) {
    // A roof whose ridge runs along z at height 2, and a triangle with a bad index.
    Mesh& roof = Create<Mesh>();
    roof.AddQuad({{-2, 0, -2}}, {{-2, 0, 2}}, {{0, 2, 2}}, {{0, 2, -2}});
    roof.AddQuad({{0, 2, -2}}, {{0, 2, 2}}, {{2, 0, 2}}, {{2, 0, -2}});
    roof.EditIndices().insert(roof.EditIndices().end(), {0, 1, 99});
    auto& own = Place<MeshCollider>({});
    own.SetMesh(&roof);
    // Gets no mesh of its own and uses the MeshFilter's. The negative x scale mirrors the
    // triangles, yet their upper side must still be hit.
    SceneObject& filtered = Place<MeshCollider>({20, 1, 0}).GetSceneObject();
    filtered.AddComponent<MeshFilter>().SetMesh(&roof);
    filtered.GetTransform().SetLocalScale({-2, 3, 1});

    // Steps of 0.25 are exact in binary, so rays fall right on the ridge, the outer edges and the
    // diagonals where two triangles meet.
    for (float x = -2; x <= 2; x += 0.25f)
        for (float z = -2; z <= 2; z += 0.25f) {
            ASSERT_NEAR(HeightAt(x, z), 2 - std::abs(x), 1e-4f) << x << ", " << z;
            ASSERT_NEAR(HeightAt(20 + 2 * x, z), 1 + 3 * (2 - std::abs(x)), 1e-4f) << x << ", " << z;
        }
    EXPECT_EQ(HeightAt(2.005f, 0), kMiss);

    for (Vertex& vertex : roof.EditVertices())
        vertex.position.y += 5;
    // Setting the same mesh again makes the collider take in its edited vertices, here a ridge at
    // 2 + 5.
    own.SetMesh(&roof);
    EXPECT_NEAR(HeightAt(0, 0), 7, 1e-4f);
    roof.Clear();
    own.SetMesh(&roof);
    EXPECT_EQ(HeightAt(0, 0), kMiss);
}

TEST_F(PhysicsTest, PointersReachTheCollidersThatACameraSees) {
    auto& camera = SceneObject::Create("camera").AddComponent<Camera>();
    auto& raycaster = camera.GetSceneObject().AddComponent<PhysicsRaycaster>();
    camera.SetFarClipPlane(50);
    // Created out of order to show that hits are sorted by distance. Layer 6 stands at z 60, past
    // the far plane.
    for (const int layer : {2, 1, 3, 6})
        Place<BoxCollider>({0, 0, 10 * layer}, layer);
    const auto layersUnder = [](Vec2 point) {
        std::vector<PointerHit> hits;
        Raycaster::RaycastAll(point, hits);
        std::string layers;
        for (const PointerHit& hit : hits)
            layers += std::to_string(hit.object->GetLayer());
        return layers;
    };

    EXPECT_EQ(layersUnder({667, 375}), "123");
    // From the camera, the box at z 10 rises to a slope of 0.5 / 9.5 and the one at z 20 to half
    // of that; this point falls between them.
    EXPECT_EQ(layersUnder({667, 400}), "1");
    camera.SetCullingMask(~MaskOf(1));
    raycaster.EventMask = ~MaskOf(3);
    EXPECT_EQ(layersUnder({667, 375}), "2");
}

TEST_F(PhysicsTest, AbsurdCollidersDoNotHideTheOthers) {
    for (int i = 0; i < 300; ++i)
        Place<BoxCollider>({i, i, 0});
    // Zero, a number whose square overflows to infinity, and NaN, which fails every ordering test.
    // Bounds made from them must not keep rays from the 300 ordinary boxes.
    for (const float extreme : {0.0f, FLT_MAX, NAN}) {
        Place<BoxCollider>({0, -5, 0}).GetTransform().SetLocalScale(Vec3(extreme));
        Place<SphereCollider>({0, -5, 0}).SetRadius(extreme);
        EXPECT_FALSE(Physics::Raycast({{0, 9, 9}, Vec3(extreme)}, extreme));
    }
    for (int i = 0; i < 300; ++i)
        ASSERT_NEAR(HeightAt(i, 0), i + 0.5f, 1e-3f);
}

} // namespace
} // namespace vantor::engine
