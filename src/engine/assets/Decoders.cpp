/*
 * Chooses how a file is decoded by comparing its ending with a fixed table, row by row. Nothing is
 * decoded here: the caller gets a function and runs it on the content itself.
 */
#include "engine/assets/Decoders.h"

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/text/Font.h"
#include "engine/render/RenderDecoders.h"

namespace vantor::engine {
namespace {

struct Format {
    std::string_view ending;
    AssetDecoder decode;
};

constexpr Format kFormats[] = {
    // Text and raw data
    {".bytes", TextAsset::Decode},
    {".txt", TextAsset::Decode},

    // Pictures, meshes and shaders
    {".glb", DecodeMeshAsset},
    {".glsl", DecodeShaderAsset},
    {".gltf", DecodeMeshAsset},
    {".jpg", DecodeTextureAsset},
    {".png", DecodeTextureAsset},

    // Fonts
    {".otf", Font::Decode},
    {".ttc", Font::Decode},
    {".ttf", Font::Decode},

    // Sound
    {".wav", AudioClip::Decode},
};

} // namespace

// The comparison is exact: ".png" gives DecodeTextureAsset, while ".PNG" or "png" matches no row
// and gives null.
AssetDecoder FindDecoder(std::string_view ending) {
    for (const Format& format : kFormats)
        if (format.ending == ending)
            return format.decode;
    return nullptr;
}

} // namespace vantor::engine
