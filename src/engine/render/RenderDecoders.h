#pragma once

#include "engine/world/AssetDecoder.h"

namespace vantor::engine {

// The decoders of the files that become textures, meshes and shaders.
AssetMaker DecodeTextureAsset(Bytes content);
AssetMaker DecodeMeshAsset(Bytes content);
AssetMaker DecodeShaderAsset(Bytes content);

} // namespace vantor::engine
