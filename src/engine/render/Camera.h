#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/world/SceneObject.h"

#include <array>
#include <optional>

namespace vantor::engine {

class CommandBuffer;
class RenderTexture;
class Shader;

enum class ClearFlags {
    /// The background colour, and the sky material over it if there is one.
    Sky = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

enum class CameraEvent { BeforeForwardOpaque, AfterImageEffects };

/// Draws what it sees onto the whole screen, or into a render texture. Running cameras render every frame, lowest
/// depth first; any camera can also be rendered by hand.
///
/// A render goes: culling and the renderers' listeners; OnPreRender; clearing; the first command buffers; opaque
/// draws; the depth texture; the sky; transparent draws; OnPostRender; image effects; the last command buffers.
class Camera final : public Component {
public:
    using LayerDistances = std::array<float, kLayerCount>;

    /// The first running one tagged "MainCamera", or null.
    static Camera* GetMain();
    /// The one that is rendering now, or null.
    static Camera* GetCurrent();
    /// The running ones, in the order they began to run.
    static const std::vector<Ref<Camera>>& GetAll();

    /// Vertical, in degrees.
    float GetFieldOfView() const { return mSettings.fieldOfView; }
    void SetFieldOfView(float degrees) { mSettings.fieldOfView = degrees; }
    float GetNearClipPlane() const { return mSettings.nearClipPlane; }
    void SetNearClipPlane(float distance) { mSettings.nearClipPlane = distance; }
    float GetFarClipPlane() const { return mSettings.farClipPlane; }
    void SetFarClipPlane(float distance) { mSettings.farClipPlane = distance; }
    bool IsOrthographic() const { return mSettings.orthographic; }
    void SetOrthographic(bool orthographic) { mSettings.orthographic = orthographic; }
    /// Half the height of the view.
    float GetOrthographicSize() const { return mSettings.orthographicSize; }
    void SetOrthographicSize(float size) { mSettings.orthographicSize = size; }

    float GetDepth() const { return mSettings.depth; }
    void SetDepth(float depth) { mSettings.depth = depth; }
    ClearFlags GetClearFlags() const { return mSettings.clearFlags; }
    void SetClearFlags(ClearFlags flags) { mSettings.clearFlags = flags; }
    const Color& GetBackgroundColor() const { return mSettings.backgroundColor; }
    void SetBackgroundColor(const Color& color) { mSettings.backgroundColor = color; }
    LayerMask GetCullingMask() const { return mSettings.cullingMask; }
    void SetCullingMask(LayerMask mask) { mSettings.cullingMask = mask; }
    bool ShowsLayer(int layer) const { return (mSettings.cullingMask & MaskOf(layer)) != 0; }

    /// How far each layer is seen; 0 is the far plane. Measured along the view, or from the eye if spherical.
    const LayerDistances& GetLayerCullDistances() const { return mSettings.layerCullDistances; }
    void SetLayerCullDistances(const LayerDistances& distances) { mSettings.layerCullDistances = distances; }
    bool IsLayerCullSpherical() const { return mSettings.layerCullSpherical; }
    void SetLayerCullSpherical(bool spherical) { mSettings.layerCullSpherical = spherical; }

    /// Whether image effects get their source in the default HDR format.
    bool IsHdrAllowed() const { return mSettings.allowHdr; }
    void SetHdrAllowed(bool allowed) { mSettings.allowHdr = allowed; }
    /// Whether the depth of the opaque draws is published as uCameraDepth. The target needs a depth buffer.
    bool HasDepthTexture() const { return mSettings.depthTexture; }
    void SetDepthTexture(bool wanted) { mSettings.depthTexture = wanted; }

    /// Null is the screen.
    RenderTexture* GetTargetTexture() const;
    void SetTargetTexture(RenderTexture* texture);
    int GetPixelWidth() const;
    int GetPixelHeight() const;
    float GetAspect() const { return static_cast<float>(GetPixelWidth()) / static_cast<float>(GetPixelHeight()); }

    /// A matrix that is set holds in place of the transform or the lens until it is reset with nullopt.
    Mat4 GetWorldToCamera() const;
    void SetWorldToCamera(const std::optional<Mat4>& matrix) { mSettings.view = matrix; }
    Mat4 GetProjection() const;
    void SetProjection(const std::optional<Mat4>& matrix) { mSettings.projection = matrix; }
    Frustum GetFrustum() const { return Frustum::FromMatrix(GetProjection() * GetWorldToCamera()); }

    /// On the screen side x and y are pixels of the target, or 0 to 1 for the viewport; z is the distance in front of
    /// the camera.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(const Vec2& screen) const;

    /// Takes all the settings above, the target, the world position and rotation, and the object's layer.
    void CopyFrom(const Camera& other);

    /// The camera does not own them. Adding one twice runs it twice; removing takes out all of its entries.
    void AddCommandBuffer(CameraEvent event, CommandBuffer& buffer);
    void RemoveCommandBuffer(CameraEvent event, const CommandBuffer& buffer);
    /// May hold empty references.
    const std::vector<Ref<CommandBuffer>>& GetCommandBuffers(CameraEvent event) const;

    /// Objects are drawn with this shader and their own properties; null ends that. With a tag, only those for whose
    /// value of the tag the shader has a technique.
    void SetReplacementShader(Shader* shader, std::string tag = {});

    /// Renders now, running or not. Does nothing while this camera is rendering already.
    void Render();
    void RenderWithShader(Shader* shader, std::string_view tag = {});

    void ListFields(FieldVisitor& fields) override;

private:
    struct Settings {
        float fieldOfView = 60;
        float nearClipPlane = 0.3f;
        float farClipPlane = 1000;
        bool orthographic = false;
        float orthographicSize = 5;
        float depth = 0;
        ClearFlags clearFlags = ClearFlags::Sky;
        Color backgroundColor{0.2f, 0.3f, 0.45f, 1};
        LayerMask cullingMask = kAllLayers;
        LayerDistances layerCullDistances{};
        bool layerCullSpherical = false;
        bool allowHdr = true;
        bool depthTexture = false;
        Ref<RenderTexture> targetTexture;
        std::optional<Mat4> view;
        std::optional<Mat4> projection;
    };

    /// In camera space, from the near plane, with a direction that goes one unit ahead.
    Ray SightLineOf(const Vec2& screen) const;

    void OnEnable() override;
    void OnDisable() override;

    Settings mSettings;
    std::array<std::vector<Ref<CommandBuffer>>, 2> mCommandBuffers;
    Ref<Shader> mReplacement;
    std::string mReplacementTag;
    bool mRendering = false;
};

} // namespace vantor::engine
