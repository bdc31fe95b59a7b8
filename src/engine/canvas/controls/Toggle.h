#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/world/Event.h"

namespace vantor::engine {

/// A switch that a click flips. Its mark is a graphic that shows only while it is on.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    /// Raised by every change, whoever makes it.
    Event<bool> ValueChanged;

    bool IsOn() const { return mOn; }
    void SetOn(bool on);

    Graphic* GetMark() const { return mMark.Get(); }
    void SetMark(Graphic* mark);

    void OnPointerClick(PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

private:
    void ShowMark();

    Ref<Graphic> mMark;
    bool mOn = false;
};

} // namespace vantor::engine
