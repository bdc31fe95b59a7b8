/*
 * Opens the script state with a loader that reads modules by name from "_Scripts" under the
 * application's data path.
 */
#include "script/GameScriptManager.h"

#include "engine/world/Application.h"

namespace vantor {

void GameScriptManager::Init() {
    OpenState([](const std::string& moduleName, std::string& whyNot) {
        return ReadRawModule(engine::Application::GetDataPath() + "/_Scripts", moduleName, whyNot);
    });
}

} // namespace vantor
