#pragma once

#include "core/Singleton.h"

namespace vantor {

/// The application delegate of GameClient: the asset manager and GameScriptManager, and nothing else.
class GameAppDelegate : public Singleton<GameAppDelegate> {
public:
    void Start();
    void Update();
    void Destroy();
};

} // namespace vantor
