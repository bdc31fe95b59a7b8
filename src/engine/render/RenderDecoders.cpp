#include "engine/render/RenderDecoders.h"

#include "engine/render/GltfDecoder.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace vantor::engine {

AssetMaker DecodeTextureAsset(Bytes content) {
    return [picture = DecodePicture(content)]() -> Asset& { return Create<Texture2D>(picture); };
}

AssetMaker DecodeMeshAsset(Bytes content) {
    return [data = DecodeGltf(content)]() -> Asset& { return data.CreateMesh(); };
}

AssetMaker DecodeShaderAsset(Bytes content) {
    // Parsing is quick, and numbers the properties, which only the main thread may do.
    return [text = std::move(content)]() -> Asset& { return Create<Shader>(AsText(text)); };
}

} // namespace vantor::engine
