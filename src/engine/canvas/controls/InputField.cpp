/*
 * Edits a single line of text, held as code points, in which the caret and the limit count, and as
 * the same text in UTF-8. Replace filters and shortens what comes in; Edit wraps it with the
 * caret, the display and ValueChanged. ShowText gives the label the part that fits, and ShowCaret
 * reads the label's layout to place the caret. Late updates repeat both while editing, and run
 * once more after enabling, loading or the end of an edit.
 */
#include "engine/canvas/controls/InputField.h"

#include "base/Text.h"
#include "engine/canvas/text/Text.h"
#include "engine/world/FieldVisitor.h"
#include "engine/world/Time.h"

namespace vantor::engine {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr float kCaretWidth = 2;

/// How many of the characters from `first` to `last` fit the label's width; at least one, if there is one.
template <class Iterator>
std::size_t CountFitting(const Text& label, Iterator first, Iterator last) {
    const TextSettings settings = label.GetSettings();
    float room = settings.area.width;
    Iterator at = first;
    for (; at != last; ++at) {
        // The label must have a font. In a room of 50, characters 20 wide leave 30, 10 and then
        // -10, so two fit; the test against `first` lets a single one through that is too wide.
        room -= TextLayout::Measure({&*at, 1}, *label.GetFont(), settings).x;
        if (room < 0 && at != first)
            break;
    }
    return static_cast<std::size_t>(at - first);
}

} // namespace

void InputField::SetText(std::string_view text) {
    if (text != mText)
        Edit(0, mCharacters.size(), text);
}

void InputField::SetCharacterLimit(int limit) {
    mCharacterLimit = limit;
    // Entering the whole text again cuts it to the new limit. The view of mText holds, because
    // Replace decodes it before it writes mText.
    Edit(0, mCharacters.size(), mText);
}

Text* InputField::GetLabel() const {
    return mLabel.Get();
}

void InputField::SetLabel(Text* label) {
    mLabel = label;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    mPlaceholder = placeholder;
    ShowText();
}

void InputField::Activate() {
    if (!IsUsable())
        return;
    // Whoever loses the selection is told first, and may do anything to this field.
    Select();
    if (!IsAlive() || !IsUsable() || !IsSelected())
        return;
    mEditing = true;
    SetPhaseWanted(Phase::LateUpdate, true);
    MoveCaret(mCharacters.size());
}

void InputField::EndEditing() {
    // Clearing the flag first makes a nested or repeated call do nothing, so EditEnded is raised
    // once for an edit.
    if (!std::exchange(mEditing, false))
        return;
    if (Graphic* caret = std::exchange(mCaretGraphic, nullptr).Get())
        Destroy(caret->GetSceneObject());
    ShowText();
    EditEnded.Raise(std::string(mText));
}

void InputField::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The press that starts editing leaves the caret at the end; later ones place it.
    if (!mEditing)
        return Activate();

    Text* label = mLabel.Get();
    const auto point =
        label ? label->GetRectTransform().ScreenToLocal(event.position, event.GetPressCamera()) : std::nullopt;
    if (!point)
        return;
    std::size_t position = mFirstShown;
    // Takes each quad for one character and counts those whose middle lies left of the press. With
    // quads at 0 to 10, 10 to 20 and 20 to 30, a press at 16 passes the middles 5 and 15 and lands
    // two characters after the first shown.
    for (const TextQuad& quad : label->GetLayout().GetQuads())
        position += (quad.penBefore + quad.penAfter) / 2 < point->x;
    MoveCaret(position);
}

bool InputField::OnKeystroke(const Keystroke& stroke) {
    if (!mEditing || !IsUsable())
        return false;
    // Held within the text, so Backspace at the start and Delete at the end replace an empty range
    // and raise nothing.
    const std::size_t before = mCaret > 0 ? mCaret - 1 : 0;
    const std::size_t after = std::min(mCaret + 1, mCharacters.size());
    switch (stroke.key) {
    case Key::None: Edit(mCaret, mCaret, stroke.text); break;
    case Key::Backspace: Edit(before, mCaret, ""); break;
    case Key::Delete: Edit(mCaret, after, ""); break;
    case Key::Left: MoveCaret(before); break;
    case Key::Right: MoveCaret(after); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(mCharacters.size()); break;
    case Key::Return:
    case Key::Escape: EndEditing(); break;
    default: break;
    }
    // Keys without a use here count as taken too while editing.
    return true;
}

// Expects first <= end <= the number of characters. Raises nothing, which lets OnFieldsSet use it
// for loaded text.
void InputField::Replace(std::size_t first, std::size_t end, std::string_view text) {
    std::u32string added = DecodeUtf8(text.substr(0, Text::kMaxShownBytes));
    // Drops control characters, line breaks and tabs among them, which keeps the text to one line.
    std::erase_if(added, [](char32_t c) { return c < ' ' || c == 0x7F; });
    const auto limit =
        static_cast<std::size_t>(mCharacterLimit > 0 ? std::min(mCharacterLimit, kMaxCharacters) : kMaxCharacters);
    const std::size_t kept = mCharacters.size() - (end - first);
    // The new text is shortened, not what is already there: with a limit of 10 and 6 characters
    // kept, 4 more go in. The inner minimum keeps the unsigned difference from wrapping when the
    // kept ones exceed the limit.
    added.resize(std::min(added.size(), limit - std::min(kept, limit)));

    mCharacters.replace(first, end - first, added);
    mText = EncodeUtf8(mCharacters);
    mCaret = first + added.size();
}

void InputField::Edit(std::size_t first, std::size_t end, std::string_view text) {
    const std::string old = mText;
    Replace(first, end, text);
    // The label and the caret are brought up to date before the listeners run, even if the text
    // stayed the same.
    MoveCaret(mCaret);
    // The listeners get a copy, since any of them may change the text again.
    if (mText != old)
        ValueChanged.Raise(std::string(mText));
}

void InputField::MoveCaret(std::size_t position) {
    mCaret = std::min(position, mCharacters.size());
    // Restarts the blink, so that the caret shows right after it moves.
    mCaretMoveTime = Time::GetUnscaledTime();
    ShowText();
}

void InputField::ShowText() {
    if (mPlaceholder)
        mPlaceholder->SetEnabled(mCharacters.empty());
    Text* label = mLabel.Get();
    if (!label)
        return;
    // What is typed appears as it is, without being read as markup.
    label->SetRichText(false);
    label->SetWrap(false);

    const std::u32string_view all = mCharacters;
    std::u32string_view shown = all;
    mFirstShown = mEditing ? std::min(mFirstShown, mCaret) : 0;
    if (label->GetFont()) {
        if (mEditing) {
            const std::u32string_view head = all.substr(0, mCaret);
            // The earliest start still has room for all up to the caret; the latest leaves no room
            // unused at the end. With 10 characters, room for 4 and the caret at 9, these are 5
            // and 6, so a start of 0 becomes 5. The maximum comes last because showing the caret
            // matters more.
            const std::size_t earliest = mCaret - CountFitting(*label, head.rbegin(), head.rend());
            const std::size_t latest = all.size() - CountFitting(*label, all.rbegin(), all.rend());
            mFirstShown = std::max(std::min(mFirstShown, latest), earliest);
        }
        shown = all.substr(mFirstShown);
        shown = shown.substr(0, CountFitting(*label, shown.begin(), shown.end()));
    }
    label->SetText(EncodeUtf8(shown));
}

void InputField::ShowCaret(Text& label) {
    // ShowText may just have changed the label's text, and the layout read below has to match it.
    label.UpdateMesh();
    const TextLayout& layout = label.GetLayout();
    if (layout.GetLines().empty())
        return;
    if (!mCaretGraphic) {
        mCaretGraphic = SceneObject::Create("Caret", &label.GetTransform()).AddComponent<Graphic>();
        mCaretGraphic->GetSceneObject().SetLayer(label.GetSceneObject().GetLayer());
        mCaretGraphic->SetRaycastTarget(false);
    }
    const TextLine& line = layout.GetLines().front();
    const std::size_t count = std::min(mCaret - mFirstShown, layout.GetQuads().size());
    const float x = count > 0 ? layout.GetQuads()[count - 1].penAfter : line.left;
    const Vec2 pivot = label.GetRectTransform().GetPivot();
    RectTransform& rect = mCaretGraphic->GetRectTransform();
    // Anchored at the label's pivot, the anchor point is the label's local origin, so positions
    // from the layout serve as offsets unchanged.
    rect.SetAnchors(pivot, pivot);
    rect.SetOffsets({x, line.bottom}, {x + kCaretWidth, line.top});
    mCaretGraphic->SetColor(label.GetColor());
    // Shown for the first half of each period: at 0.3 and 1.2 after a move, but not at 0.7.
    mCaretGraphic->SetEnabled(std::fmod(Time::GetUnscaledTime() - mCaretMoveTime, kBlinkPeriod) < kBlinkPeriod / 2);
}

void InputField::OnLateUpdate() {
    if (mEditing && !IsUsable())
        return EndEditing();
    ShowText();
    if (mEditing && mLabel)
        ShowCaret(*mLabel);
    // Unless editing goes on, this was the last pass until something asks for another.
    SetPhaseWanted(Phase::LateUpdate, mEditing);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    SetPhaseWanted(Phase::LateUpdate, true);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

void InputField::ListFields(FieldVisitor& fields) {
    Selectable::ListFields(fields);
    fields("text", mText);
    fields("label", mLabel);
    fields("placeholder", mPlaceholder);
    fields("characterLimit", mCharacterLimit);
}

void InputField::OnFieldsSet() {
    Selectable::OnFieldsSet();
    // ListFields may have written mText alone, so the characters are rebuilt from it here, under
    // the same filter and limit as typed text.
    Replace(0, mCharacters.size(), mText);
    mFirstShown = 0;
    SetPhaseWanted(Phase::LateUpdate, true);
}

} // namespace vantor::engine
