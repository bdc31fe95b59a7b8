#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/world/Event.h"

namespace vantor::engine {

/// A control that raises Clicked when a press is released over it, or when the return key submits it while it is
/// selected.
class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    Event<> Clicked;

    void OnPointerClick(PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override {
        if (IsUsable())
            Clicked.Raise();
    }
};

} // namespace vantor::engine
