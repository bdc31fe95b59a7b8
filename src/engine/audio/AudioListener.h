#pragma once

#include "engine/world/Component.h"

namespace vantor::engine {

/// The ears that placed sounds are heard from. Of several, the one enabled last counts.
class AudioListener final : public Component {
public:
    /// Null if none is running.
    static AudioListener* GetCurrent();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vantor::engine
