#pragma once

#include "base/Geometry.h"
#include "engine/render/Material.h"

namespace vantor::engine {

class Camera;
class DrawList;
class LodGroup;
class Mesh;
struct DrawItem;

/// The engine draws no shadows of its own: of these only ShadowsOnly has an effect, which hides the renderer.
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

/// Base of the components that cameras draw. Material i draws sub-mesh i, and any further ones draw the last
/// sub-mesh again.
///
/// The *shared* materials are the list as it stands. The *own* materials are the same list after every entry that
/// does not belong to this object has been replaced by a copy of the same name, so that changing them affects
/// nobody else. The renderer destroys its copies when it goes.
class Renderer : public Component {
public:
    using Materials = std::vector<Ref<Material>>;

    /// The running ones.
    static LiveList<Renderer>& GetAll();

    const Materials& GetSharedMaterials() const { return mMaterials; }
    void SetSharedMaterials(const Materials& materials) { mMaterials = materials; }
    /// The first one.
    Material* GetSharedMaterial() const { return mMaterials.empty() ? nullptr : mMaterials[0].Get(); }
    void SetSharedMaterial(Material* material);

    /// Empty entries stay empty.
    const Materials& GetOwnMaterials();
    Material* GetOwnMaterial();
    /// Makes a material count as one of the renderer's own copies.
    void Adopt(Material& material);

    /// Overrides the materials' values for this renderer alone.
    const PropertyBlock& GetPropertyBlock() const { return mProperties; }
    PropertyBlock& EditPropertyBlock() { return mProperties; }

    int GetSortingLayer() const { return mSortingLayer; }
    void SetSortingLayer(int layer) { mSortingLayer = layer; }
    int GetSortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }

    /// Into the render settings' lightmaps; any other number is none.
    int GetLightmapIndex() const { return mLightmapIndex; }
    void SetLightmapIndex(int index) { mLightmapIndex = index; }
    /// Scale in x and y, offset in z and w.
    const Vec4& GetLightmapScaleOffset() const { return mLightmapScaleOffset; }
    void SetLightmapScaleOffset(const Vec4& scaleOffset) { mLightmapScaleOffset = scaleOffset; }

    ShadowCastingMode GetShadowCastingMode() const { return mShadowCasting; }
    void SetShadowCastingMode(ShadowCastingMode mode) { mShadowCasting = mode; }
    bool GetReceiveShadows() const { return mReceiveShadows; }
    void SetReceiveShadows(bool receive) { mReceiveShadows = receive; }

    /// In the world.
    virtual Bounds GetBounds() const = 0;
    /// Whether a camera had it in view in the last drawn frame or since.
    bool IsVisible() const;

    void ListFields(FieldVisitor& fields) override;
    void OnCopied(const Object& source) override;

protected:
    /// Adds its draws for a camera that has it in view. Must not run scripts or destroy anything.
    virtual void CollectDraws(const Camera& camera, DrawList& draws) = 0;
    /// Adds a draw of the mesh for each material.
    void AddDraws(DrawList& draws, Mesh& mesh, const Mat4& matrix) const;
    /// The same in two steps, for geometry whose parts are scattered over the sub-meshes of a larger mesh.
    DrawItem MakeDrawItem(Mesh& mesh, const Mat4& matrix) const;
    void AddDraws(DrawList& draws, DrawItem item, int partCount, std::span<const int> subMeshOfPart) const;

    void OnEnable() override;
    void OnDisable() override;
    void TearDown() override;

private:
    friend class CameraRender;
    friend class LodGroup;

    void MakeOwn(Ref<Material>& entry);

    Materials mMaterials;
    Materials mCopies;
    PropertyBlock mProperties;
    int mSortingLayer = 0;
    int mSortingOrder = 0;
    int mLightmapIndex = -1;
    Vec4 mLightmapScaleOffset{1, 1, 0, 0};
    ShadowCastingMode mShadowCasting = ShadowCastingMode::On;
    bool mReceiveShadows = true;
    int mSeenFrame = -1;
    /// The group that decides when it shows, and one bit for each of the levels that it belongs to.
    Ref<LodGroup> mLodGroup;
    unsigned mLodLevels = 0;
    LiveListEntry mEntry;
};

} // namespace vantor::engine
