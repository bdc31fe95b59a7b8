/*
 * Gives an image a separate opacity texture, for which SetAlphaTex puts plain white in place of
 * null, and renews the material when it is set.
 */
#include "ui/text/ImageEtc.h"

#include "engine/render/BuiltIn.h"
#include "engine/render/Texture2D.h"
#include "engine/world/FieldVisitor.h"

namespace vantor {

engine::Texture* ImageEtc::GetAlphaTexture() const {
    return mAlphaTex.Get();
}

void ImageEtc::SetAlphaTex(engine::Texture* texture) {
    mAlphaTex = texture ? texture : &engine::BuiltIn::GetWhiteTexture();
    SetMaterialDirty();
}

void ImageEtc::ListFields(engine::FieldVisitor& fields) {
    Image::ListFields(fields);
    fields("mAlphaTex", mAlphaTex);
}

} // namespace vantor
