#pragma once

#include "engine/canvas/Widget.h"
#include "engine/canvas/graphics/CanvasMesh.h"

namespace vantor::engine {

class Material;
class Texture;

/// A widget that its canvas draws and that pointers can hit. By itself it is a rectangle of one colour; a derived
/// class supplies the mesh and the textures.
///
/// Changes are only noted: meshes are rebuilt once a frame, just before drawing, and only for running graphics. An
/// override of any of the notifications below must call this class's.
class Graphic : public Widget {
public:
    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color) { SetMeshField(mColor, color); }

    /// Multiplies the finished mesh's colours, without a rebuild. Controls show their state with it.
    const Color& GetTint() const { return mTint; }
    void SetTint(const Color& tint);

    /// Its own material, or else the built-in one of the interface.
    Material& GetMaterial() const;
    /// Null goes back to the built-in one. The graphic does not own it.
    void SetMaterial(Material* material);

    /// Given to the shader as "_MainTex". Null leaves that to the material, or makes it white.
    virtual Texture* GetMainTexture() const { return nullptr; }
    /// Given as "_AlphaTex": for a picture that keeps its opacity in the red channel of a second texture.
    virtual Texture* GetAlphaTexture() const { return nullptr; }

    bool IsRaycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool target) { mRaycastTarget = target; }
    /// Whether a pointer at this local point, which lies in the rectangle, hits.
    virtual bool IsHitAt(Vec2 /*point*/) const { return true; }

    /// The mesh is to be built again. May be called during a rebuild, as when a font's atlas grows: the mesh is then
    /// still right before this frame is drawn.
    void SetVerticesDirty();
    /// The material or a texture is another one now.
    void SetMaterialDirty();
    void SetAllDirty();

    /// What was last built, with the mesh effects applied.
    const CanvasMesh& GetMesh() const { return mMesh; }
    /// Builds the mesh now, if it is dirty.
    void UpdateMesh();

    /// Screen pixels for each unit of its canvas; 1 without one. When that changes, the mesh is built again.
    float GetCanvasScale() const;

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

protected:
    /// Fills an empty mesh.
    virtual void BuildMesh(CanvasMesh& mesh);

    /// For setters of what the mesh is built from.
    template <class T>
    void SetMeshField(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value))
            SetVerticesDirty();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnRectChanged() override;

private:
    friend class Canvas;
    friend class CanvasBatcher;
    friend class CanvasSystem;

    void OnTransformChanged() final { SetMaterialDirty(); }
    void CheckCanvasScale();

    Color mColor = kWhite;
    Color mTint = kWhite;
    Ref<Material> mMaterial;
    CanvasMesh mMesh;
    /// The canvas whose batches hold it.
    Ref<Canvas> mDrawnBy;
    float mCanvasScale = 1;
    bool mRaycastTarget = true;
    bool mMeshDirty = true;
    /// Whether CanvasSystem's queue of meshes to build holds it.
    bool mQueued = false;
};

} // namespace vantor::engine
