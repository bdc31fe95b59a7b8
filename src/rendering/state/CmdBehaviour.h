#pragma once

#include "engine/world/Component.h"
#include "rendering/state/ShaderCmd.h"

namespace vantor::engine {
class Camera;
}

namespace vantor {

/// Base of the techniques whose shader state holds for one camera alone. While bound it owns two recorders on that
/// camera: one that sets the state before the opaque geometry, and one that undoes it after the image effects. The
/// camera replays them every frame; they are recorded again only when the subclass reports a change.
class CmdBehaviour : public engine::Component {
public:
    engine::Camera* GetCamera() const;
    /// Unbinds, and binds to that camera, enabled or not. Null means the main camera; where there is none either, the
    /// component disables itself.
    void SetCamera(engine::Camera* camera);

    bool IsBound() const { return mCmd != nullptr; }

    /// Records both buffers again if the component is bound and dirty.
    void UpdateParams();
    /// Does nothing: IsDirty alone decides when to record.
    void UpdateCmd() {}

    void ListFields(engine::FieldVisitor& fields) override;

protected:
    virtual void FixDataEnable(ShaderCmd& cmd) = 0;
    virtual void FixDataDisable(ShaderCmd& cmdEnd) = 0;
    /// Before anything is recorded, and after the recorders are gone.
    virtual void OnEnabled() = 0;
    virtual void OnDisabled() = 0;
    /// Asked after every frame.
    virtual bool IsDirty() = 0;

    void Unbind();
    void TearDown() override;

private:
    void OnEnable() final { Bind(); }
    void OnDisable() final { Unbind(); }
    void OnLateUpdate() final { UpdateParams(); }

    void Bind();
    void ReleaseCmd();

    engine::Ref<engine::Camera> mCamera;
    std::unique_ptr<ShaderCmd> mCmd;
    std::unique_ptr<ShaderCmd> mCmdEnd;
};

} // namespace vantor
