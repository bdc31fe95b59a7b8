#pragma once

#include "base/Picture.h"
#include "engine/render/DrawItem.h"
#include "engine/render/TextureFormat.h"

namespace vantor::engine {

class Camera;
class RenderTexture;
class Texture;

/// Drawing without a renderer: at once into the active target, or queued for this frame's cameras.
class Graphics {
public:
    static constexpr std::size_t kMaxInstances = 1023;

    // At once. After the cameras, and so in the overlay phase, the target is the screen and the view is in pixels.

    /// Null is the screen. A camera puts back the target and the view that it found.
    static RenderTexture* GetTarget();
    static void SetTarget(RenderTexture* target);
    /// Clears depth and stencil, and the colour if one is given.
    static void Clear(std::optional<Color> color);

    /// Positions run from (0, 0) at the target's bottom left to (1, 1), or to its size in pixels. Any z within
    /// 1,000 of 0 is seen.
    static void SetUnitView();
    static void SetPixelView();

    static void Draw(const DrawItem& item);
    static void DrawMeshNow(Mesh& mesh, const Mat4& matrix, Material& material, int pass = DrawItem::kAllPasses);

    /// Covers `destination` (null is the screen) with one quad, whatever the pass says of depth and culling. The
    /// material sees `source` as _MainTex, and in _MainTex_TexelSize 1 / width, 1 / height, width and height; without
    /// one the source is copied. The destination stays the active target.
    static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr,
                     int pass = DrawItem::kAllPasses);

    /// While set, front faces count as back faces, as a mirrored view needs.
    static inline bool InvertCulling = false;

    // Queued until the frame ends, for `camera` or else for every camera that shows the layer. Nothing is culled.
    // The matrices and the properties are copied.

    static void DrawMesh(Mesh& mesh, const Mat4& matrix, Material& material, int layer = 0, Camera* camera = nullptr,
                         int subMesh = 0, const PropertyBlock* properties = nullptr);
    /// One draw. Throws Error for more than kMaxInstances, or a material without instancing.
    static void DrawMeshInstanced(Mesh& mesh, int subMesh, Material& material, std::span<const Mat4> matrices,
                                  const PropertyBlock* properties = nullptr, int layer = 0, Camera* camera = nullptr);

    // The device.

    /// Whether render textures of that format can be drawn into.
    static bool Supports(TextureFormat format);
    /// What the screen shows now, opaque; black without a display.
    static Picture ReadScreen();

    /// Only every so many frames are drawn; in the others, cameras rest and draws to the screen are dropped.
    static inline int RenderFrameInterval = 1;
    static bool IsFrameDrawn();
};

} // namespace vantor::engine
