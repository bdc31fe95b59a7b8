#include "boot/views/InitView.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"

namespace vantor {

using namespace engine;

void InitView::OpenView(InitViewAction action) {
    auto* button = Open() ? Find<Button>("start_btn") : nullptr;
    if (!button || !action)
        return;
    const Transform* holder = GetUIObj("server_ip");
    const Ref<InputField> field = holder ? holder->GetSceneObject().GetComponentInChildren<InputField>() : nullptr;
    button->Clicked.AddListener([field, action = std::move(action)] { action(field ? field->GetText() : ""); });
}

} // namespace vantor
