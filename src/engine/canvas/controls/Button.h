#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/world/Event.h"

namespace vantor::engine {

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
