#include "engine/canvas/controls/Toggle.h"

#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void Toggle::SetOn(bool on) {
    if (!Change(mOn, on))
        return;
    ShowMark();
    ValueChanged.Raise(on);
}

void Toggle::SetMark(Graphic* mark) {
    mMark = mark;
    ShowMark();
}

void Toggle::OnSubmit() {
    if (IsUsable())
        SetOn(!mOn);
}

void Toggle::ListFields(FieldVisitor& fields) {
    Selectable::ListFields(fields);
    fields("isOn", mOn);
    fields("mark", mMark);
}

void Toggle::OnFieldsSet() {
    Selectable::OnFieldsSet();
    ShowMark();
}

void Toggle::ShowMark() {
    if (mMark)
        mMark->SetTint(mOn ? kWhite : kClear);
}

} // namespace vantor::engine
