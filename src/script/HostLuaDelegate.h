#pragma once

#include "binding/LuaRef.h"

namespace vantor {

/// Six callbacks that the scripts register, and the forwarders that call them. A forwarder does nothing while its
/// callback is unset, and logs a failure.
class HostLuaDelegate {
public:
    /// The one that the host component calls. Scripts may replace it, even with nil.
    static inline std::shared_ptr<HostLuaDelegate> initstance = std::make_shared<HostLuaDelegate>();

    void setLuaToHostTickCallBack(binding::LuaFunction callback) { mTickCallBack = std::move(callback); }
    void setLuaToHostFixedCallBack(binding::LuaFunction callback) { mTickFixedCallBack = std::move(callback); }
    void setLuaToHostLateCallBack(binding::LuaFunction callback) { mTickLateCallBack = std::move(callback); }
    void setLuaToHostSocketStatusCallBack(binding::LuaFunction callback) {
        mSocketStatusCallBack = std::move(callback);
    }
    void setLuaToHostSocketReciveCallBack(binding::LuaFunction callback) {
        mSocketReceiveCallBack = std::move(callback);
    }
    void setLuaToHostAppPauseCallBack(binding::LuaFunction callback) { mPauseCallBack = std::move(callback); }

    void setHostToLuaTickCallBack(float seconds) const;
    void setHostToLuaFixedCallBack(float seconds) const;
    void setHostToLuaLateCallBack(float seconds) const;
    void setHostToLuaSocketStatusCallBack(int status) const;
    void setHostToLuaSocketReciveCallBack(ByteView data) const;
    void setHostToLuaAppPauseCallBack(bool paused) const;

private:
    binding::LuaFunction mTickCallBack;
    binding::LuaFunction mTickFixedCallBack;
    binding::LuaFunction mTickLateCallBack;
    binding::LuaFunction mSocketStatusCallBack;
    binding::LuaFunction mSocketReceiveCallBack;
    binding::LuaFunction mPauseCallBack;
};

} // namespace vantor
