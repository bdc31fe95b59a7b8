#include "binding/Exports.h"
#include "engine/assets/TextAsset.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportAssets(binding::Exports& lua) {
    using engine::TextAsset;

    lua.Class<TextAsset, engine::Asset>("Engine.TextAsset")
        .Property<&TextAsset::GetText>("text")
        .Property<&TextAsset::GetBytes>("bytes");
}

} // namespace vantor
