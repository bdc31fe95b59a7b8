#include "boot/views/InitMsgBoxView.h"

#include "facade/ui/InputOperations.h"

namespace vantor {

void InitMsgBoxView::SetOkCallBack(ClickEventTriggerListener::EventPosDelegate callback) {
    if (engine::Transform* button = GetUIObj("btnConfirm"))
        TransformExtensions::AddClickEventListener(*button, std::move(callback));
}

} // namespace vantor
