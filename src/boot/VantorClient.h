#pragma once

#include "boot/HostComponent.h"

namespace vantor {

enum class ServerPlatform { Develop, Release, Tovrel };

/// The framework's way in: starts it, drives it every frame, and stops it when destroyed.
class VantorClient : public HostComponent {
public:
    /// For the scripts; the framework does not read it.
    ServerPlatform platform = ServerPlatform::Develop;

    /// Routes the Java side's news, which reads "Name" or "Name#{flat JSON}".
    static void OnNativeMessage(std::string_view text);

    void ListFields(engine::FieldVisitor& fields) override;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    static void FillConfiguration();

    /// False for a second host, such as one in a scene that is loaded again, and after a failed start.
    bool mIsDriving = false;
};

} // namespace vantor
