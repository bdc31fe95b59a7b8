#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/canvas/graphics/Graphic.h"

namespace vantor::engine {

/// Base of the controls: it becomes the selected object when pressed, and tints a graphic to show that it is pressed
/// or cannot be used. An override of any notification must call this class's.
class Selectable : public Widget, public PointerDownHandler, public PointerUpHandler, public SelectHandler {
public:
    /// Its own switch.
    bool GetInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    /// Whether it takes input: it is running, and neither its switch nor a canvas group forbids it.
    bool IsUsable() const;

    /// The graphic to tint; without one, the object's own.
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    void Select();
    bool IsSelected() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDeselect() override {}

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class CanvasGroup;

    void ShowState();

    Ref<Graphic> mTargetGraphic;
    Color mPressedColor{0.78f, 0.78f, 0.78f, 1};
    Color mDisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool mInteractable = true;
    bool mPressed = false;
};

} // namespace vantor::engine
