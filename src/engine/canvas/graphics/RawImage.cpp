/*
 * Stretches the chosen part of a texture over the whole rectangle as one quad.
 */
#include "engine/canvas/graphics/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

Texture* RawImage::GetMainTexture() const {
    return mTexture.Get();
}

void RawImage::SetTexture(Texture* texture) {
    // The quad does not depend on the texture, so the mesh can stay.
    if (Change(mTexture, texture))
        SetMaterialDirty();
}

void RawImage::ListFields(FieldVisitor& fields) {
    Graphic::ListFields(fields);
    fields("texture", mTexture);
    fields("uvRect", mUvRect);
}

void RawImage::BuildMesh(CanvasMesh& mesh) {
    mesh.AddQuad(GetRectTransform().GetRect(), mUvRect, ToColor32(GetColor()));
}

} // namespace vantor::engine
