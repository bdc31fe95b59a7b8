#include "script/GameScriptManager.h"

#include "engine/world/Application.h"

namespace vantor {

void GameScriptManager::Init() {
    OpenState([](const std::string& moduleName) {
        return ReadRawModule(engine::Application::GetDataPath() + "/_Scripts", moduleName);
    });
}

} // namespace vantor
