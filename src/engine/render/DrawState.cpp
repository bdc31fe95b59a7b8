/*
 * Turns draw items into device draws for the current view. SetView and ReadEnvironment fill the
 * scene values, which last until they are set again, while each Draw refills the values of its
 * own. Draw then picks a technique, stacks the property blocks and issues one device draw for each
 * pass that gets a program. All of it works on one shared object, so whoever changes the view for
 * a nested render has to set the former one again.
 */
#include "engine/render/DrawState.h"

#include "base/Permanent.h"
#include "engine/render/BuiltIn.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/UniformValues.h"
#include "engine/world/Screen.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

#include <glm/matrix.hpp>

namespace vantor::engine {
namespace {

const int kObjectToWorld = PropertyId("uObjectToWorld");
const int kView = PropertyId("uView");
const int kProjection = PropertyId("uProjection");
const int kViewProjection = PropertyId("uViewProjection");
const int kCameraPosition = PropertyId("uCameraPosition");
const int kCameraPlanes = PropertyId("uCameraPlanes");
const int kOrthographic = PropertyId("uOrthographic");
const int kCameraDepth = PropertyId("uCameraDepth");
const int kTargetSize = PropertyId("uTargetSize");
const int kTime = PropertyId("uTime");
const int kLightDirection = PropertyId("uLightDirection");
const int kLightColor = PropertyId("uLightColor");
const int kAmbient = PropertyId("uAmbient");
const int kFog = PropertyId("uFog");
const int kFogColor = PropertyId("uFogColor");
const int kLightmap = PropertyId("uLightmap");
const int kLightmapST = PropertyId("uLightmapST");
const int kInstancingOn = PropertyId("INSTANCING_ON");
const int kLightmapOn = PropertyId("LIGHTMAP_ON");

// Without a replacement, the material's shader decides. With one, an empty tag admits every shader
// that has a technique; otherwise the shader's own value for the tag selects the replacement's
// technique, and a shader without that tag gives null, which leaves the draw out.
const ShaderTechnique* ChooseTechnique(const Shader& own, const Shader* replacement, std::string_view tag) {
    const ShaderTechnique* technique = own.GetTechnique();
    if (!replacement || !technique)
        return technique;
    const std::string_view value = technique->GetTag(tag);
    return tag.empty() || !value.empty() ? replacement->GetTechnique(tag, value) : nullptr;
}

/// Without the eye's position, and with every depth at the far plane.
Mat4 SkyViewProjection(const DrawState::View& view) {
    Mat4 projection = view.projection;
    for (int column = 0; column < 4; ++column) {
        // An orthographic w is constant, which would leave nothing to divide directions by. Here w
        // becomes 0.01 * s * depth, with s the vertical scale, so y / depth from -0.01 to 0.01
        // fills the height whatever the camera's size.
        if (view.orthographic) // All its rays are parallel, so it sees only a speck of the sky.
            projection[column][3] = column == 2 ? -0.01f * std::abs(view.projection[1][1]) : 0;
        // With z equal to w, the division gives a depth of 1. It has to follow the change of w
        // above.
        projection[column][2] = projection[column][3];
    }
    // The 3x3 part keeps the rotation and drops the translation, so the sky stays centred on the
    // eye.
    return projection * Mat4(glm::mat3(view.worldToCamera));
}

} // namespace

DrawState& DrawState::Get() {
    static auto& state = MakePermanent<DrawState>();
    return state;
}

void DrawState::SetView(const View& view) {
    // Stored first, because GetTargetSize below reads the target from it.
    mView = view;
    mSceneValues.SetMatrix(kView, view.worldToCamera);
    mSceneValues.SetMatrix(kProjection, view.projection);
    mSceneValues.SetMatrix(kViewProjection, view.projection * view.worldToCamera);
    mSceneValues.SetVector(kCameraPosition, glm::inverse(view.worldToCamera)[3]);
    mSceneValues.SetVector(kCameraPlanes, Vec4(view.planes, 0, 0));
    mSceneValues.SetFloat(kOrthographic, view.orthographic);
    mSceneValues.SetTexture(kCameraDepth, view.depthTexture.Get());
    mSceneValues.SetVector(kTargetSize, Vec4(GetTargetSize(), 0, 0));
}

Vec2 DrawState::GetTargetSize() const {
    const RenderTexture* target = mView.target.Get();
    return target ? Vec2(target->GetWidth(), target->GetHeight()) : Vec2(Screen::GetWidth(), Screen::GetHeight());
}

void DrawState::ReadEnvironment() {
    mSceneValues.SetFloat(kTime, static_cast<float>(Time::GetTime()));
    const Light* light = Light::GetMain();
    // Points towards the light, hence the minus. Without a main light it is straight up, with
    // black as the colour.
    mSceneValues.SetVector(kLightDirection, Vec4(light ? -light->GetTransform().GetForward() : kUp, 0));
    mSceneValues.SetColor(kLightColor, light ? light->GetColor() * light->GetIntensity() : kBlack);

    const RenderSettings& settings = RenderSettings::Get();
    // In any mode but ThreeColors all three entries carry the sky colour, so the array is filled
    // the same way in each mode.
    const auto ambient = [&](const Color& color) {
        const bool counts = settings.ambientMode == AmbientMode::ThreeColors;
        return ToVec4(counts ? color : settings.ambientSkyColor) * settings.ambientIntensity;
    };
    const Vec4 colors[] = {ambient(settings.ambientSkyColor), ambient(settings.ambientEquatorColor),
                           ambient(settings.ambientGroundColor)};
    mSceneValues.SetVectorArray(kAmbient, colors);
    // The first component is the fog mode as a number, or 0 while fog is off.
    mSceneValues.SetVector(kFog, {settings.fog ? static_cast<int>(settings.fogMode) : 0, settings.fogDensity,
                                  settings.fogStartDistance, settings.fogEndDistance});
    mSceneValues.SetColor(kFogColor, settings.fogColor);
}

void DrawState::Clear(const std::optional<Color>& color) {
    // A null texture stands for the screen, which is cleared only while it is open; a render
    // texture is cleared either way.
    if (mView.target || ScreenOpen)
        Device::Get().Clear(mView.target ? &mView.target->GetGpuTexture() : nullptr, color);
}

void DrawState::SetDrawValues(const DrawItem& item, Mode mode) {
    const std::vector<Lightmap>& lightmaps = RenderSettings::Get().lightmaps;
    // An index of -1 becomes the largest size_t, so the one comparison below rejects negative
    // indices as well as those past the end.
    const auto index = static_cast<std::size_t>(item.lightmapIndex);
    Texture2D* lightmap = index < lightmaps.size() ? lightmaps[index].color.Get() : nullptr;
    mDrawKeywords.Set(kLightmapOn, lightmap != nullptr);
    mDrawKeywords.Set(kInstancingOn, !item.instances.empty());

    // Emptied for each draw, or the lightmap or the special view-projection of the last one would
    // carry over. The keywords above need no clearing, as both are set either way.
    mDrawValues.Clear();
    mDrawValues.SetMatrix(kObjectToWorld, item.matrix);
    if (mode != Mode::Normal)
        mDrawValues.SetMatrix(kViewProjection, mode == Mode::Sky ? SkyViewProjection(mView) : Mat4());
    if (lightmap) {
        mDrawValues.SetTexture(kLightmap, lightmap);
        mDrawValues.SetVector(kLightmapST, item.lightmapScaleOffset);
    }
}

void DrawState::Draw(const DrawItem& item, Mode mode, Shader* replacement, std::string_view tag) {
    if (!item.mesh || !item.material || (!mView.target && !ScreenOpen))
        return;
    // A material without a shader is still drawn, with the error shader.
    Shader& own = item.material->GetShader() ? *item.material->GetShader() : BuiltIn::GetShader(BuiltInShader::Error);
    Shader& shader = replacement ? *replacement : own;
    const ShaderTechnique* technique = ChooseTechnique(own, replacement, tag);
    const Mesh::SubMesh first = item.mesh->GetSubMesh(item.subMesh);
    GpuMesh* mesh = technique && first.count > 0 ? item.mesh->GetGpuMesh() : nullptr;
    if (!mesh)
        return;
    const Mesh::SubMesh last =
        item.subMeshCount > 1 ? item.mesh->GetSubMesh(item.subMesh + item.subMeshCount - 1) : first;
    // A joined run goes out as one range: parts at 30 with 12 indices and at 42 with 6 give 48 -
    // 30 = 18. The maximum keeps the range from ending before the first part does, so the unsigned
    // subtraction cannot wrap.
    const unsigned indexCount = std::max(last.first + last.count, first.first + first.count) - first.first;

    SetDrawValues(item, mode);
    // From the most specific to the most general. The view-projection that SetDrawValues gives for
    // Blit and Sky has to win over the scene's, so the draw's values stand first and the scene's
    // last.
    const PropertyBlock* const blocks[] = {&mDrawValues,
                                           item.properties,
                                           &item.material->GetProperties(),
                                           &own.GetDefaults(),
                                           replacement ? &replacement->GetDefaults() : nullptr,
                                           &ShaderGlobals::Get().properties,
                                           &mSceneValues};
    const UniformValues values(blocks);
    PipelineState state{.stencil = item.stencil, .scissor = item.scissor};
    // A negative determinant means that the matrix mirrors the mesh and so reverses its winding.
    // InvertCulling reverses it once more, so the two together cancel out.
    state.mirrored = Graphics::InvertCulling != (glm::determinant(glm::mat3(item.matrix)) < 0);

    for (int index = 0; const ShaderPass& pass : technique->passes) {
        // The index moves on within the condition, before the pass is judged, so skipped passes
        // are counted too.
        if (const int current = index++; item.pass != DrawItem::kAllPasses && item.pass != current)
            continue;
        GpuProgram* program = shader.GetProgram(pass, item.material->GetKeywords(), mDrawKeywords);
        // The error shader's first pass stands in for a pass without a program, but the render
        // state below still comes from the original pass. If that fails too, only this pass is
        // skipped.
        if (!program) {
            Shader& error = BuiltIn::GetShader(BuiltInShader::Error);
            const ShaderTechnique* fallback = error.GetTechnique();
            program = fallback ? error.GetProgram(fallback->passes[0], {}, mDrawKeywords) : nullptr;
        }
        if (!program)
            continue;

        state.render = pass.state;
        if (mode != Mode::Normal) {
            state.render.cull = CullMode::Off;
            // The sky lies exactly at the far plane, so the test must accept equal depths for it
            // to show where the depth is still at its farthest.
            state.render.depthTest = mode == Mode::Sky ? Comparison::LessEqual : Comparison::Always;
            state.render.depthWrite = false;
        }
        Device::Get().Draw(
            mView.target ? &mView.target->GetGpuTexture() : nullptr,
            {*program, *mesh, item.mesh->GetTopology(), first.first, indexCount, state, item.instances, values});
        RenderStats& stats = RenderStats::Get();
        ++stats.draws;
        // A draw without an instance list counts as one instance.
        stats.instances += std::max<std::int64_t>(std::ssize(item.instances), 1);
    }
}

} // namespace vantor::engine
