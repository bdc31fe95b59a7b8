/*
 * Keeps an index into a list of texts and shows the chosen text in a caption. Open puts a
 * DropdownList on the canvas, which calls Close and SetValue here when it is clicked; mList alone
 * tells whether it is open. New options or a new caption close the list first, because it takes
 * its rows and their look from them just once.
 */
#include "engine/canvas/controls/Dropdown.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/DropdownList.h"
#include "engine/canvas/text/Text.h"
#include "engine/world/FieldVisitor.h"

namespace vantor::engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    mOptions = std::move(options);
    mValue = 0;
    ShowValue();
}

void Dropdown::SetValue(int value) {
    // Compares after limiting: with three options and the last one chosen, setting 9 gives 2 again
    // and raises nothing.
    if (!Change(mValue, Limit(value)))
        return;
    ShowValue();
    ValueChanged.Raise(mValue);
}

Text* Dropdown::GetCaption() const {
    return mCaption.Get();
}

void Dropdown::SetCaption(Text* caption) {
    Close();
    mCaption = caption;
    ShowValue();
}

void Dropdown::Open() {
    Canvas* canvas = GetCanvas();
    if (IsOpen() || !IsUsable() || !canvas || !mCaption || mOptions.empty())
        return;
    // As the canvas's last child, the list is drawn over everything else and escapes any mask.
    SceneObject& object = SceneObject::Create("Dropdown List", &canvas->GetTransform());
    object.SetLayer(GetSceneObject().GetLayer());
    mList = object.AddComponent<DropdownList>();
    // Show fills its rows through ScrollTo, which does nothing unless IsOpen holds, so mList must
    // be set by now.
    mList->Show(*this, mListColor);
}

void Dropdown::Close() {
    if (DropdownList* list = std::exchange(mList, nullptr).Get())
        Destroy(list->GetSceneObject());
}

bool Dropdown::IsOpen() const {
    return static_cast<bool>(mList);
}

int Dropdown::Limit(int value) const {
    // The cast comes before the subtraction, so no options give -1 and then 0, not a huge unsigned
    // number.
    return std::max(0, std::min(value, static_cast<int>(mOptions.size()) - 1));
}

void Dropdown::ShowValue() {
    if (mCaption)
        mCaption->SetText(mOptions.empty() ? "" : mOptions[static_cast<std::size_t>(mValue)]);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::ListFields(FieldVisitor& fields) {
    Selectable::ListFields(fields);
    fields("options", mOptions);
    fields("value", mValue);
    fields("caption", mCaption);
    fields("listColor", mListColor);
}

void Dropdown::OnFieldsSet() {
    Selectable::OnFieldsSet();
    mValue = Limit(mValue);
}

} // namespace vantor::engine
