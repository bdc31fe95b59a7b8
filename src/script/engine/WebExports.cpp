/*
 * Registers the form class with Lua, so that a script can create a form, fill it field by field
 * and hand it to a web request.
 */
#include "binding/Exports.h"
#include "engine/web/WebForm.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportWeb(binding::Exports& lua) {
    using engine::WebForm;
    // Text and bytes have separate methods because AddBinary's data is sent as a file.
    lua.Class<WebForm>("Engine.WebForm")
        .DescribeClass("The fields and files of a form that a web request posts.")
        .Constructor<&binding::New<WebForm>>()
        .Describe("Makes an empty form.")
        .Method<&WebForm::AddField>("AddField")
        .Describe("Adds a text field.", "name, value")
        .Method<&WebForm::AddBinary>("AddBinary")
        .Describe("Adds a field of bytes, sent as a file.", "name, data");
}

} // namespace vantor
