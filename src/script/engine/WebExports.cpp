#include "binding/Exports.h"
#include "engine/web/WebForm.h"
#include "script/engine/EngineExports.h"

namespace vantor {

using engine::WebForm;

void ExportWeb(binding::Exports& lua) {
    lua.Class<WebForm>("Engine.WebForm")
        .Constructor<&binding::New<WebForm>>()
        .Method<&WebForm::AddField>("AddField")
        .Method<&WebForm::AddBinary>("AddBinary");
}

} // namespace vantor
