/*
 * Draws simple shapes, textures and full-screen passes and compares the resulting pixels with
 * colors worked out by hand. Scene objects go through the fixture's camera, while other tests
 * queue a mesh with DrawMesh or draw directly to the screen or a texture. Counters in RenderStats
 * back up the pictures where the number of draws, renders or device objects matters. The camera
 * looks along +z, so a smaller z is nearer to it.
 */
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/world/Instantiate.h"
#include "engine/world/Screen.h"
#include "support/PixelTest.h"

namespace vantor::engine {
namespace {

using namespace test;

class Drawing : public PixelTest {
protected:
    // Gives the renderer's own copy of its material, so a test can change it without touching the
    // shared built-in one.
    static Material& MaterialOf(SceneObject& object) { return *object.GetComponent<Renderer>()->GetOwnMaterial(); }
    static SceneObject& AddGlass(const Color& color, float z) {
        SceneObject& glass = AddShape(Primitive::Quad, color, {0, 0, z});
        MaterialOf(glass).SetShader(&BuiltIn::GetShader(BuiltInShader::UnlitTransparent));
        return glass;
    }
    Color32 Center() { return Capture().At(32, 32); }

    Camera& mCamera = AddCamera();
};

TEST_F(Drawing, SpaceAndTexturesAreTheRightWayRound) {
    AddShape(Primitive::Quad, kRed, {2, 2, 0});
    Texture2D& texture = Create<Texture2D>(2, 2);
    texture.SetFilterMode(FilterMode::Point);
    // Pixel (0, 0) must show at the lower left, here (29, 29), and (0, 1) right above it. That one
    // is set only after a first capture, so a later change has to reach the device as well.
    texture.SetPixel(0, 0, kGreen);
    MaterialOf(AddShape(Primitive::Quad, kWhite)).SetMainTexture(&texture);
    const Picture screen = Capture();
    const Vec3 projected = mCamera.WorldToScreenPoint({2, 2, 0});
    EXPECT_GT(projected.x, 50);
    EXPECT_TRUE(IsColor(screen.At(projected.x, projected.y), kRed));
    EXPECT_TRUE(IsColor(screen.At(29, 29), kGreen));
    EXPECT_TRUE(IsColor(screen.At(29, 35), kBlack));

    texture.SetPixel(0, 1, kBlue);
    EXPECT_TRUE(IsColor(Capture().At(29, 35), kBlue));
}

TEST_F(Drawing, EveryPrimitiveShowsItsOutsideToTheLight) {
    SceneObject::Create("sun").AddComponent<Light>();
    for (const Primitive shape : {Primitive::Quad, Primitive::Plane, Primitive::Cube, Primitive::Sphere,
                                  Primitive::Cylinder, Primitive::Capsule}) {
        SceneObject& object = BuiltIn::CreatePrimitive(shape);
        for (const float pitch : {0.0f, -90.0f, 90.0f}) {
            object.GetTransform().SetEulerAngles({pitch, 0, 0});
            // A quad faces the camera at pitch 0 and is edge-on at either 90. A plane faces up, so
            // it is edge-on at 0, turned to the camera at -90 and away from it at 90. The closed
            // shapes show an outside at any pitch.
            const bool facesAway =
                (shape == Primitive::Quad && pitch != 0) || (shape == Primitive::Plane && pitch >= 0);
            EXPECT_TRUE(IsColor(Center(), facesAway ? kBlack : kWhite)) << object.GetName() << " at " << pitch;
        }
        DestroyNow(object);
    }
}

TEST_F(Drawing, MirroringAndInvertedCullingEachTurnFacesRound) {
    Transform& quad = AddShape(Primitive::Quad, kRed).GetTransform();
    // Mirroring reverses the winding of the triangles, so the culled side must be swapped for the
    // quad to stay visible.
    quad.SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(IsColor(Center(), kRed));
    Graphics::InvertCulling = true;
    EXPECT_TRUE(IsColor(Center(), kBlack));
}

TEST_F(Drawing, TransparentDrawsGoFromFarToNearUnlessSorted) {
    // Panes are added from near to far, so drawing in order of creation would be wrong. Blue
    // covers the white wall, then half of red over it gives (0.5, 0, 0.5).
    AddGlass({1, 0, 0, 0.5f}, -1);
    SceneObject& far = AddGlass(kBlue, 0);
    AddGlass(kGreen, 2);
    AddShape(Primitive::Quad, kWhite, {0, 0, 1});
    EXPECT_TRUE(IsColor(Center(), {0.5f, 0, 0.5f}));
    // A higher sorting order beats distance: blue is drawn last and covers the red pane although
    // it stands behind it.
    far.GetComponent<Renderer>()->SetSortingOrder(1);
    EXPECT_TRUE(IsColor(Center(), kBlue));
    far.SetActive(false);
    EXPECT_TRUE(IsColor(Center(), {1, 0.5f, 0.5f})); // The wall hides the green pane.
}

TEST_F(Drawing, ExtraMaterialsCoverTheFirstInTheirOrder) {
    Material& coat = Create<Material>(&BuiltIn::GetShader(BuiltInShader::Unlit));
    coat.SetColor("_Color", kGreen);
    Renderer& renderer = *AddShape(Primitive::Quad, kRed).GetComponent<Renderer>();
    // The null entry in the middle is passed over, and the coat, at the same depth as the red
    // surface, still draws on top of it.
    renderer.SetSharedMaterials({renderer.GetSharedMaterial(), nullptr, coat});
    EXPECT_TRUE(IsColor(Center(), kGreen));
}

TEST_F(Drawing, OwnMaterialsAreCopiedOnceAndGoWithTheirRenderer) {
    SceneObject& object = BuiltIn::CreatePrimitive(Primitive::Cube);
    const Ref<Material> own = MaterialOf(object);
    own->SetFloat("_Cutoff", 0.5f);
    EXPECT_EQ(&MaterialOf(object), own.Get());
    EXPECT_EQ(own->GetName(), "Lit");
    EXPECT_EQ(BuiltIn::GetMaterial(BuiltInShader::Lit).GetFloat("_Cutoff"), 0);

    // The twin must not share the original's own material, which is destroyed along with the
    // original; it needs a copy with the same _Cutoff.
    Renderer& twin = *Instantiate(object).GetComponent<Renderer>();
    DestroyNow(object);
    EXPECT_FALSE(own);
    ASSERT_TRUE(twin.GetSharedMaterial());
    EXPECT_EQ(twin.GetSharedMaterial()->GetFloat("_Cutoff"), 0.5f);
}

TEST_F(Drawing, LightmapsFogAndTheSkyFollowTheRenderSettings) {
    RenderSettings& settings = RenderSettings::Get();
    Texture2D& lightmap = Create<Texture2D>(2, 1);
    lightmap.SetPixel(1, 0, kGreen);
    lightmap.SetFilterMode(FilterMode::Point);
    settings.lightmaps = {{}, {lightmap}};
    Renderer& wall = *BuiltIn::CreatePrimitive(Primitive::Quad).GetComponent<Renderer>();
    EXPECT_TRUE(IsColor(Center(), settings.ambientSkyColor));
    wall.SetLightmapIndex(1);
    // Maps u to 0.7 to 0.8, inside the right-hand pixel, which is the green one. Index 1 picks the
    // second lightmap, as the first entry is empty.
    wall.SetLightmapScaleOffset({0.1f, 1, 0.7f, 0});
    EXPECT_TRUE(IsColor(Center(), kGreen));

    settings.fog = true;
    settings.fogMode = FogMode::Linear;
    settings.fogColor = kRed;
    // The wall is 5 away, so 5 / 20 gives a quarter of red fog over green. This counts on the fog
    // starting at 0.
    settings.fogEndDistance = 20;
    settings.skyMaterial = Instantiate(BuiltIn::GetMaterial(BuiltInShader::Sky));
    settings.skyMaterial->SetColor("_SkyColor", kBlue);
    mCamera.SetClearFlags(ClearFlags::Sky);
    EXPECT_TRUE(IsColor(Center(), {0.25f, 0.75f, 0}));
    mCamera.GetTransform().SetEulerAngles({-90, 0, 0});
    // The sky takes no fog, and it must also fill the view of an orthographic camera, whose rays
    // are parallel.
    EXPECT_TRUE(IsColor(Center(), kBlue));
    mCamera.SetOrthographic(true);
    EXPECT_TRUE(IsColor(Center(), kBlue));
}

TEST_F(Drawing, InstancesTakeTheirOwnMatrixAndVectorsInOneDraw) {
    Material& material = MakeMaterial(R"(
        varying vec4 vTint;
        #pragma vertex
        in vec4 _Tint;
        void main() { vTint = _Tint; gl_Position = ObjectToClip(aPosition); }
        #pragma fragment
        void main() { oColor = vTint; })");
    const std::vector<Mat4> places = {MakeTransform({-2, 0, 0}, {}, Vec3(1)), MakeTransform({2, 0, 0}, {}, Vec3(1))};
    Mesh& quad = BuiltIn::GetMesh(Primitive::Quad);
    // Refused while the material doesn't allow instancing; with that turned on, a call with 1024
    // matrices is refused as well.
    EXPECT_ANY_THROW(Graphics::DrawMeshInstanced(quad, 0, material, places));
    material.SetInstancingEnabled(true);
    EXPECT_ANY_THROW(Graphics::DrawMeshInstanced(quad, 0, material, std::vector<Mat4>(1024)));

    PropertyBlock block;
    block.SetVectorArray("_Tint", std::vector{ToVec4(kRed), ToVec4(kGreen)});
    Graphics::DrawMeshInstanced(quad, 0, material, places, &block);
    Graphics::DrawMeshInstanced(quad, 0, material, places, &block, 3);
    // Set after both draws are queued, since layers are compared when the camera renders. The
    // second draw is on layer 3 and drops out, so one is counted.
    mCamera.SetCullingMask(MaskOf(0));
    // The queued draw must have taken its own copy of the vectors, or clearing the block would
    // lose the tints.
    block.Clear();
    const Picture screen = Capture();
    EXPECT_TRUE(IsColor(screen.At(10, 32), kRed));
    EXPECT_TRUE(IsColor(screen.At(54, 32), kGreen));
    EXPECT_EQ(RenderStats::Get().draws, 1);
    EXPECT_EQ(CountPixels(Capture(), kBlack), 64 * 64) << "a queued draw lasts one frame";
}

TEST_F(Drawing, TheStencilAndTheScissorLimitADraw) {
    Step();
    Graphics::SetUnitView();
    const auto draw = [](const Vec3& center, float size, StencilState stencil, std::optional<Rect> scissor) {
        Graphics::Draw({.mesh = &BuiltIn::GetMesh(Primitive::Quad),
                        .material = &BuiltIn::GetMaterial(BuiltInShader::Interface),
                        .matrix = MakeTransform(center, {}, Vec3(size)),
                        .stencil = stencil,
                        .scissor = scissor});
    };
    // Marks the lower left quarter, 32 by 32 pixels, in the stencil without showing any color.
    draw({0.25f, 0.25f, 0}, 0.5f, {.reference = 1, .operation = StencilOp::Replace, .writeColor = false}, {});
    // The scissor starts at x 30 and ends at y 10, reaching far off the screen on the other sides.
    // Within the marked quarter that leaves 2 columns of 10 rows.
    draw({0.5f, 0.5f, 0}, 1, {.comparison = Comparison::Equal, .reference = 1}, Rect{30, -10, 1e9f, 20});
    const Picture screen = Graphics::ReadScreen();
    EXPECT_EQ(CountPixels(screen, kWhite), 2 * 10);
    EXPECT_TRUE(IsColor(screen.At(31, 0), kWhite));
}

TEST_F(Drawing, EachTextureFormatKeepsWhatItPromises) {
    Texture2D& bright = Create<Texture2D>(1, 1, TextureFormat::RgbaFloat);
    bright.SetPixel(0, 0, {4, 0.5f, 0, 0.25f});
    Texture2D& coverage = Create<Texture2D>(3, 1, TextureFormat::Alpha8);
    // One byte per pixel: 51 / 255 is the 0.2 expected as alpha below, with white as the color.
    coverage.WriteRegion(0, 0, 3, 1, Bytes{51, 51, 51});
    const struct {
        Texture& source;
        TextureFormat format;
        Color expected;
    } cases[] = {
        {bright, TextureFormat::RgbaFloat, {4, 0.5f, 0, 0.25f}}, {bright, TextureFormat::RgbaHalf, {4, 0.5f, 0, 0.25f}},
        {bright, TextureFormat::Rgb8, {1, 0.5f, 0, 1}},          {bright, TextureFormat::R8, {1, 0, 0, 1}},
        {bright, TextureFormat::Rgb565, {1, 0.5f, 0, 1}},        {coverage, TextureFormat::Rgba8, {1, 1, 1, 0.2f}}};
    for (const auto& each : cases) {
        RenderTexture& target = Create<RenderTexture>(2, 2, 0, each.format);
        Graphics::Blit(&each.source, &target);
        // The float formats keep the 4, the others clamp it to 1. The tolerance leaves room for
        // Rgb565, where 0.5 has no exact six-bit value.
        EXPECT_LT(glm::length(ToVec4(target.ReadColors()[3] - each.expected)), 0.02f) << static_cast<int>(each.format);
    }
}

TEST_F(Drawing, ACubemapIsSampledInItsStatedDirections) {
    Cubemap& cube = Create<Cubemap>(2);
    cube.SetFilterMode(FilterMode::Point);
    // The shader's direction (0.5, 0.5, 1) meets this face in its right column and upper row. Rows
    // run from +y down, so that is the second pixel.
    cube.SetPixels(CubeFace::PositiveZ, std::vector{kBlack, kRed, kBlack, kBlack});
    Material& material = MakeMaterial(R"(
        uniform samplerCube _Cube;
        #pragma vertex
        void main() { gl_Position = ObjectToClip(aPosition); }
        #pragma fragment
        void main() { oColor = texture(_Cube, vec3(0.5, 0.5, 1)); })");
    material.SetTexture("_Cube", &cube);
    Graphics::Blit(nullptr, nullptr, &material);
    EXPECT_TRUE(IsColor(Graphics::ReadScreen().At(0, 0), kRed));
}

TEST_F(Drawing, AMeshWithAStrayIndexIsLoggedAndNotDrawn) {
    Mesh& mesh = Instantiate(BuiltIn::GetMesh(Primitive::Quad));
    // Index 4 is the first one past the quad's four vertices. The mesh is a copy, so the built-in
    // quad stays intact.
    mesh.EditIndices().back() = 4;
    Graphics::DrawMesh(mesh, {}, BuiltIn::GetMaterial(BuiltInShader::Unlit));
    EXPECT_EQ(CountPixels(Capture(), kBlack), 64 * 64);
    EXPECT_TRUE(Logged.Has("index beyond"));
}

TEST_F(Drawing, OnlyEveryNthFrameIsDrawnAndTheScreenFollowsItsSize) {
    mCamera.SetBackgroundColor(kBlue);
    Graphics::RenderFrameInterval = 3;
    // Ten frames hold three full intervals of three, hence three renders.
    Step(10);
    EXPECT_EQ(RenderStats::Get().cameraRenders, 3);
    Screen::SetSize(20, 10);
    Step();
    EXPECT_EQ(CountPixels(Capture(), kBlue), 200);
}

TEST_F(Drawing, DeviceObjectsGoWithTheirAssetsAndIdleTemporariesExpire) {
    AddShape(Primitive::Quad, kRed);
    // Renders once first, so that the red quad's own device objects are already part of the count
    // in before.
    Step();
    const int before = RenderStats::Get().gpuObjects;
    RenderTexture& first = RenderTexture::GetTemporary(8, 8);
    first.ReadColors();
    RenderTexture::ReleaseTemporary(&first);
    // The second release must do nothing. If it put the texture into the pool twice, both requests
    // below would get the same one.
    RenderTexture::ReleaseTemporary(&first);
    EXPECT_EQ(&RenderTexture::GetTemporary(8, 8), &first);
    EXPECT_NE(&RenderTexture::GetTemporary(8, 8), &first);
    RenderTexture::ReleaseTemporary(&first);

    Mesh& mesh = Instantiate(BuiltIn::GetMesh(Primitive::Cube));
    Graphics::DrawMesh(mesh, {}, BuiltIn::GetMaterial(BuiltInShader::Unlit));
    Step();
    EXPECT_EQ(RenderStats::Get().gpuObjects, before + 2);
    DestroyNow(mesh);
    // The mesh's device objects go with the mesh, while a released texture is kept for reuse for a
    // while; ten idle frames are enough for it to expire.
    Step(10);
    EXPECT_EQ(RenderStats::Get().gpuObjects, before);
}

} // namespace
} // namespace vantor::engine
