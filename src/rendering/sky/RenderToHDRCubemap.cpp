/*
 * Paints sky data onto the six faces of a cubemap on the graphics device. Render draws the
 * background and then the elements, RenderSelect a single element; both hand their drawing to
 * PaintFaces as a callback that takes the view-projection of a face. PaintFaces lets it draw into
 * one temporary texture, grades that into a second, copies the result to the face and publishes
 * the cubemap at the end. Materials and the mark mesh are made at first use and kept between
 * paintings.
 */
#include "rendering/sky/RenderToHDRCubemap.h"

#include "base/Error.h"
#include "base/ScopeExit.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderGlobals.h"
#include "rendering/sky/Helper.h"
#include "rendering/sky/SkarnHDRHelper.h"
#include "rendering/state/ShaderIds.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace vantor {

using namespace engine;

namespace {

// The material is made once, but a missing shader is looked up again at each call, so painting can
// succeed later, when the shader has been loaded. Callers get a material with a shader or an
// exception.
Material& GetOrMake(Ref<Material>& material, std::string_view shaderName) {
    if (!material)
        material = CreateHidden<Material>();
    if (!material->GetShader())
        material->SetShader(Shader::Find(shaderName));
    if (!material->GetShader())
        throw Error("the sky painter needs the shader '{}'", shaderName);
    return *material;
}

/// What an upright 90-degree camera at the origin sees of the face.
Mat4 ViewProjectionOf(int face) {
    // One rotation in degrees for each face, in the order of CubeFace, because PaintFaces uses the
    // same number for both. Face 1 is a yaw of -90, face 5 a half turn.
    const Vec3 angles[] = {{0, 90, 0}, {0, -90, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {0, 180, 0}};
    // glm::perspective looks along -z, an unrotated camera here along +z. The scale of -1 on z
    // bridges the two.
    const Mat4 cameraToWorld = MakeTransform({}, FromEuler(angles[face]), {1, 1, -1});
    return glm::perspective(kPi / 2, 1.0f, 0.1f, 1000.0f) * glm::inverse(cameraToWorld);
}

/// A render texture's rows go up, and those of a cube's face down.
std::vector<Color> ReadAsFace(RenderTexture& texture) {
    std::vector<Color> pixels = texture.ReadColors();
    const auto row = [&](int y) { return pixels.begin() + y * texture.GetWidth(); };
    // Each swap settles two rows, so half the height is enough: of four rows, 0 changes with 3 and
    // 1 with 2. An odd middle row stays.
    for (int y = 0; y < texture.GetHeight() / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(texture.GetHeight() - 1 - y));
    return pixels;
}

} // namespace

void RenderToHDRCubemap::Render(Cubemap& target, Cubemap* source, bool linear) {
    Material& sky = GetOrMake(mSkyMaterial, "Hidden/Skarn/GetReflection");
    sky.SetTexture("_CubeTex", source);
    // The keyword is set either way because the material outlives the call and would otherwise
    // keep the choice of the last painting.
    source ? sky.DisableKeyword("GRADIENT_ONLY") : sky.EnableKeyword("GRADIENT_ONLY");
    sky.SetColor("_TopColor", Data->TopColor);
    sky.SetColor("_MidColor", Data->MidColor);
    sky.SetColor("_ButtomColor", Data->ButtomColor);
    sky.SetFloat("_Rotation", Data->Rotation);
    PaintFaces(target, linear, [&](const Mat4& viewProjection) {
        sky.SetMatrix("_CustomSkyVP", viewProjection);
        // The sky has to come before the elements: the target is made with a depth of 0, so later
        // drawing covers earlier.
        Graphics::DrawMeshNow(BuiltIn::GetMesh(Primitive::Sphere), Mat4(1), sky);
        RenderFun(viewProjection);
    });
}

// An index that fits no element leaves black faces, which are still graded, written to the target
// and published.
void RenderToHDRCubemap::RenderSelect(Cubemap& target, int index, bool linear) {
    PaintFaces(target, linear, [&](const Mat4& viewProjection) { RenderSeleFun(viewProjection, index); });
}

void RenderToHDRCubemap::RenderFun(const Mat4& viewProjection) {
    for (int index = 0; index < std::ssize(Data->Elements); ++index)
        RenderSeleFun(viewProjection, index);
}

void RenderToHDRCubemap::RenderSeleFun(const Mat4& viewProjection, int index) {
    if (index < 0 || index >= std::ssize(Data->Elements))
        return;
    const Skarn::SkarnHDRElement& element = Data->Elements[index];
    // A new element has brush index -1 and so draws nothing until it is given a brush. With no
    // brush marks at all, every element is skipped here.
    if (element.brushIndex < 0 || element.brushIndex >= std::ssize(BrushMarks))
        return;

    Transform& facing = Skarn::Helper::GetHelperTransform();
    Transform& rolled = Skarn::Helper::GetHelperTransform2();
    for (Transform* helper : {&facing, &rolled}) {
        // A direction of length 1 puts the mark 3 units from the eye. The direction is not
        // normalized: length 2 gives 6 units, and the mark looks half as large.
        helper->SetLocalPosition(element.direct * 3.0f);
        helper->SetLocalScale(element.scale);
    }
    facing.SetLocalRotation(LookRotation(-element.direct));
    // The roll is multiplied on the right so that it turns about the mark's own axis; on the left
    // it would turn about the z axis of the world.
    rolled.SetLocalRotation(facing.GetLocalRotation() * AngleAxis(element.rotation, kForward));

    Material& mark = GetOrMake(mMarkMaterial, "Hidden/Skarn/WorldToEquirectangular New");
    mark.SetVector("_Scale", {element.scale, 1});
    mark.SetColor("_Color", element.color);
    mark.SetMainTexture(BrushMarks[element.brushIndex].Get());
    mark.SetMatrix("_ElementO2W", rolled.GetLocalToWorld());
    mark.SetMatrix("_CustomSkyVP", viewProjection);
    // One mesh serves all elements. Each one's placement reaches the shader as _ElementO2W, which
    // is why the draw itself gets the identity.
    if (!mElementMesh)
        mElementMesh = Skarn::SkarnHDRHelper::CreateFace(4);
    Graphics::DrawMeshNow(*mElementMesh, Mat4(1), mark, 0);
}

// Destroys only what the painter made itself. Data, the brush marks and the published cubemap are
// left alone.
void RenderToHDRCubemap::Release() {
    for (Ref<Material>* material : {&mSkyMaterial, &mMarkMaterial, &mGradingMaterial})
        DestroyNow(*material);
    DestroyNow(mElementMesh);
}

void RenderToHDRCubemap::PaintFaces(Cubemap& target, bool linear, const std::function<void(const Mat4&)>& paint) {
    Material& grading = GetOrMake(mGradingMaterial, "Hidden/Skarn/ColorConfig");
    grading.SetFloat("_Brightness", Data->Brightness);
    grading.SetFloat("_Saturation", Data->Saturation);
    grading.SetFloat("_Contrast", Data->Contrast);
    grading.SetFloat("_LineNear", linear ? 1 : 0);

    const int size = target.GetWidth();
    RenderTexture& painted = RenderTexture::GetTemporary(size, size, 0, TextureFormat::RgbaFloat);
    RenderTexture& graded = RenderTexture::GetTemporary(size, size, 0, TextureFormat::RgbaFloat);
    // Also runs when painting throws, as it does if the mark shader is missing. The outer target
    // is noted before the loop changes it, and it is put back before the temporaries are given up,
    // so that neither is still the active target then.
    const ScopeExit release([&, outerTarget = Graphics::GetTarget()] {
        Graphics::SetTarget(outerTarget);
        RenderTexture::ReleaseTemporary(&painted);
        RenderTexture::ReleaseTemporary(&graded);
    });
    for (int face = 0; face < Cubemap::kFaceCount; ++face) {
        Graphics::SetTarget(&painted);
        // The same texture serves all six faces, so without this an element of the last face would
        // remain in the next.
        Graphics::Clear(kBlack);
        paint(ViewProjectionOf(face));
        Graphics::Blit(&painted, &graded, &grading);
        target.SetPixels(static_cast<CubeFace>(face), ReadAsFace(graded));
    }
    // Reached only after all six faces are done; an exception leaves the earlier publication in
    // place.
    ShaderGlobals::Get().properties.SetTexture(ShaderIds::Get().skarnHdr, &target);
}

} // namespace vantor
