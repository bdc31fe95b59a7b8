/*
 * Registers the text asset with the script binding and offers one file's content in two forms,
 * text and bytes, both without a setter and so read-only.
 */
#include "binding/Exports.h"
#include "engine/assets/TextAsset.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportAssets(binding::Exports& lua) {
    using engine::TextAsset;

    lua.Class<TextAsset, engine::Asset>("Engine.TextAsset")
        .DescribeClass("A packaged file read as it is: text, JSON or bytes.")
        .Property<&TextAsset::GetText>("text")
        .Describe("The file's content as text.")
        .Property<&TextAsset::GetBytes>("bytes")
        .Describe("The file's content as bytes.");
}

} // namespace vantor
