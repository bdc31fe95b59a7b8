#include "base/Json.h"
#include "base/Math.h"
#include "core/GameStateMachine.h"
#include "core/GameTool.h"
#include "core/io/JsonConverter.h"
#include "engine/world/Time.h"

#include <chrono>

namespace vantor {

int GameTool::GetTimeStamp() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::round<std::chrono::seconds>(sinceEpoch).count());
}

void GameTool::GetHostTime(float& deltaTime, float& time, float& passTime) {
    deltaTime = engine::Time::GetDeltaTime();
    time = static_cast<float>(engine::Time::GetTime());
    passTime = static_cast<float>(engine::Time::GetRealTime());
}

void GameTool::GetPositionBy(float dirX, float dirY, float dirZ, float ox, float oy, float oz, float& x, float& y,
                             float& z) {
    const Vec3 turned = LookRotation({dirX, dirY, dirZ}) * Vec3(ox, oy, oz);
    x = turned.x;
    y = turned.y;
    z = turned.z;
}

StringMap GameTool::ParseJsonToDic(std::string_view json) {
    const Json document = Json::Parse(json);
    StringMap map;
    // A repeated name takes its later value, as in every common reader, and as ParseJsonToLua does.
    for (const auto& [name, value] : document.AsMembers())
        if (std::optional<std::string> text = JsonConverter::ScalarToText(value))
            map.insert_or_assign(name, std::move(*text));
        else
            map.erase(name);
    return map;
}

void GameTool::ChangeGameState(int /*state*/) {
    GameStateMachine::Instance().ChangeState(GameStateID::Loading);
}

} // namespace vantor
