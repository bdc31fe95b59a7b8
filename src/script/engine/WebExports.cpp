#include "binding/Exports.h"
#include "engine/web/WebForm.h"
#include "script/engine/EngineExports.h"

namespace vantor {

void ExportWeb(binding::Exports& lua) {
    using engine::WebForm;
    lua.Class<WebForm>("Engine.WebForm")
        .Constructor<&binding::New<WebForm>>()
        .Method<&WebForm::AddField>("AddField")
        .Method<&WebForm::AddBinary>("AddBinary");
}

} // namespace vantor
