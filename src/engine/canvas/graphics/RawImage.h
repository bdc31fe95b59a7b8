#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace vantor::engine {

/// Shows any texture, such as one that a camera or a video draws into.
class RawImage : public Graphic {
public:
    Texture* GetMainTexture() const override;
    void SetTexture(Texture* texture);

    const Rect& GetUvRect() const { return mUvRect; }
    void SetUvRect(const Rect& uv) { SetMeshField(mUvRect, uv); }

    void ListFields(FieldVisitor& fields) override;

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    Ref<Texture> mTexture;
    Rect mUvRect{0, 0, 1, 1};
};

} // namespace vantor::engine
