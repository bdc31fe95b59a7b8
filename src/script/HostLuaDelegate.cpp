#include "script/HostLuaDelegate.h"

#include "base/Log.h"
#include "binding/Calls.h"

namespace vantor {
namespace {

void LogFailure(std::string_view tag, const binding::Outcome& outcome) {
    if (!outcome.error.empty())
        Log::Info("{}{}", tag, outcome.error);
}

} // namespace

void HostLuaDelegate::setHostToLuaTickCallBack(float seconds) const {
    LogFailure("tick回调Error", mTickCallBack.Call(seconds));
}

void HostLuaDelegate::setHostToLuaFixedCallBack(float seconds) const {
    LogFailure("tickFixed回调Error", mTickFixedCallBack.Call(seconds));
}

void HostLuaDelegate::setHostToLuaLateCallBack(float seconds) const {
    LogFailure("tickLate回调Error", mTickLateCallBack.Call(seconds));
}

void HostLuaDelegate::setHostToLuaSocketStatusCallBack(int status) const {
    LogFailure("socket的status回调Error", mSocketStatusCallBack.Call(status));
}

void HostLuaDelegate::setHostToLuaSocketReciveCallBack(ByteView data) const {
    LogFailure("socket的receive回调Error", mSocketReceiveCallBack.Call(data));
}

void HostLuaDelegate::setHostToLuaAppPauseCallBack(bool paused) const {
    LogFailure("app暂停回调Error", mPauseCallBack.Call(paused));
}

} // namespace vantor
