/*
 * Puts the state that a draw needs in place and passes the draw on, in one of two ways. The
 * immediate calls change or use the one DrawState, so their order counts: the target and view set
 * last are what the next draw gets. DrawMesh and DrawMeshInstanced instead fill a DrawQueue entry
 * through Queue, which copies the matrices and properties so that the caller may drop them. The
 * remaining calls ask about formats, the screen and the frame.
 */
#include "engine/render/Graphics.h"

#include "base/Error.h"
#include "base/Permanent.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/DrawState.h"
#include "engine/render/device/Device.h"
#include "engine/world/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace vantor::engine {
namespace {

void SetFlatView(Vec2 size) {
    constexpr float kReach = 1000;
    // Starts from the current view, so that the target stays as it is.
    DrawState::View view = DrawState::Get().GetView();
    view.worldToCamera = Mat4();
    view.projection = glm::orthoLH(0.0f, size.x, 0.0f, size.y, -kReach, kReach);
    DrawState::Get().SetView(view);
}

/// Covers clip space. A shader may use its positions as they are, or send them through ObjectToClip.
Mesh& GetBlitQuad() {
    // Made at the first use, and made again if the Ref is ever found null.
    static Ref<Mesh> quad;
    if (!quad) {
        quad = CreateHidden<Mesh>();
        quad->AddQuad({{-1, -1, 0}, {0, 0}}, {{-1, 1, 0}, {0, 1}}, {{1, 1, 0}, {1, 1}}, {{1, -1, 0}, {1, 0}});
    }
    return *quad;
}

void Queue(Mesh& mesh, int subMesh, Material& material, std::span<const Mat4> matrices, bool instanced,
           const PropertyBlock* properties, int layer, Camera* camera) {
    DrawQueue::Entry& entry = DrawQueue::Get().Add();
    entry.mesh = mesh;
    entry.material = material;
    entry.subMesh = subMesh;
    entry.layer = layer;
    // Without a camera the entry is for all of them. The optional keeps that apart from a camera
    // that was given but whose Ref is null later.
    entry.camera = camera ? std::optional(Ref(camera)) : std::nullopt;
    entry.instanced = instanced;
    entry.matrices.assign(matrices.begin(), matrices.end());
    // Cleared when none are given, so that nothing the entry held before takes part in this draw.
    if (properties)
        entry.properties = *properties;
    else
        entry.properties.Clear();
}

} // namespace

RenderTexture* Graphics::GetTarget() {
    return DrawState::Get().GetView().target.Get();
}

void Graphics::SetTarget(RenderTexture* target) {
    DrawState::View view = DrawState::Get().GetView();
    view.target = target;
    DrawState::Get().SetView(view);
}

void Graphics::Clear(std::optional<Color> color) {
    DrawState::Get().Clear(color);
}

void Graphics::SetUnitView() {
    SetFlatView({1, 1});
}

// Takes the size of the target at this moment, so the target must be set first.
void Graphics::SetPixelView() {
    SetFlatView(DrawState::Get().GetTargetSize());
}

void Graphics::Draw(const DrawItem& item) {
    DrawState::Get().Draw(item);
}

void Graphics::DrawMeshNow(Mesh& mesh, const Mat4& matrix, Material& material, int pass) {
    for (int subMesh = 0; subMesh < mesh.GetSubMeshCount(); ++subMesh)
        Draw({.mesh = &mesh, .material = &material, .matrix = matrix, .subMesh = subMesh, .pass = pass});
}

void Graphics::Blit(Texture* source, RenderTexture* destination, Material* material, int pass) {
    static const int mainTexture = PropertyId("_MainTex"), texelSize = PropertyId("_MainTex_TexelSize");
    static auto& properties = MakePermanent<PropertyBlock>();
    // The block is shared by all blits, so without this a call with no source would still pass on
    // the last one's texture.
    properties.Clear();
    if (source) {
        const Vec2 size(source->GetWidth(), source->GetHeight());
        properties.SetTexture(mainTexture, source);
        // For a source of 256 by 128 this is (1/256, 1/128, 256, 128).
        properties.SetVector(texelSize, Vec4(1.0f / size, size));
    }
    SetTarget(destination);
    DrawState::Get().Draw({.mesh = &GetBlitQuad(),
                           .material = material ? material : &BuiltIn::GetMaterial(BuiltInShader::Copy),
                           .properties = &properties,
                           .pass = pass},
                          DrawState::Mode::Blit);
}

void Graphics::DrawMesh(Mesh& mesh, const Mat4& matrix, Material& material, int layer, Camera* camera, int subMesh,
                        const PropertyBlock* properties) {
    Queue(mesh, subMesh, material, {&matrix, 1}, false, properties, layer, camera);
}

void Graphics::DrawMeshInstanced(Mesh& mesh, int subMesh, Material& material, std::span<const Mat4> matrices,
                                 const PropertyBlock* properties, int layer, Camera* camera) {
    if (matrices.size() > kMaxInstances)
        throw Error("{} instances are more than the {} of one draw", matrices.size(), kMaxInstances);
    // Checked before an empty list is let through, so a material without instancing throws even
    // with no matrices.
    if (!material.IsInstancingEnabled())
        throw Error("the material '{}' does not have instancing enabled", material.GetName());
    if (!matrices.empty())
        Queue(mesh, subMesh, material, matrices, true, properties, layer, camera);
}

bool Graphics::Supports(TextureFormat format) {
    return format != TextureFormat::Alpha8 && Device::Get().CanDrawInto(format);
}

Picture Graphics::ReadScreen() {
    Picture picture{Screen::GetWidth(), Screen::GetHeight()};
    // The cast comes first, so that the product is not computed in int.
    std::vector<Color> colors(static_cast<std::size_t>(picture.width) * picture.height);
    Device::Get().Read(nullptr, colors);
    picture.pixels.reserve(colors.size());
    for (const Color& color : colors)
        picture.pixels.push_back(ToColor32({color.r, color.g, color.b, 1}));
    return picture;
}

bool Graphics::IsFrameDrawn() {
    return DrawState::Get().ScreenOpen;
}

} // namespace vantor::engine
