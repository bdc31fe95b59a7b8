#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/world/Event.h"

namespace vantor::engine {

class Text;

/// One line of text that the player types. It shows in a label as much as fits around the caret, and never as rich
/// text. Editing begins with a press or Activate, and ends with the return key, the escape key or a press elsewhere.
class InputField : public Selectable, public KeystrokeHandler {
public:
    /// The limit of a field that has none of its own.
    static constexpr int kMaxCharacters = 16000;

    /// Raised by every change, whoever makes it.
    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;

    const std::string& GetText() const { return mText; }
    /// Control characters are dropped, and so is what passes the limit.
    void SetText(std::string_view text);
    /// In characters; 0 is none.
    int GetCharacterLimit() const { return mCharacterLimit; }
    void SetCharacterLimit(int limit);

    Text* GetLabel() const;
    void SetLabel(Text* label);
    /// Shown while the text is empty.
    Graphic* GetPlaceholder() const { return mPlaceholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    /// Takes the keyboard, with the caret at the end.
    void Activate();
    bool IsEditing() const { return mEditing; }

    void OnPointerDown(PointerEvent& event) override;
    void OnDeselect() override { EndEditing(); }
    bool OnKeystroke(const Keystroke& stroke) override;

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { SetPhaseWanted(Phase::LateUpdate, true); }

private:
    void OnLateUpdate() override;

    void EndEditing();
    /// Puts what it can of `text` in place of the characters from `first` up to `end`, and the caret after it.
    void Replace(std::size_t first, std::size_t end, std::string_view text);
    /// The same, and tells the label and the listeners.
    void Edit(std::size_t first, std::size_t end, std::string_view text);
    void MoveCaret(std::size_t position);
    void ShowText();
    void ShowCaret(Text& label);

    std::string mText;
    Ref<Text> mLabel;
    Ref<Graphic> mPlaceholder;
    int mCharacterLimit = 0;

    std::u32string mCharacters;
    std::size_t mCaret = 0;
    std::size_t mFirstShown = 0;
    /// Exists only while editing.
    Ref<Graphic> mCaretGraphic;
    double mCaretMoveTime = 0;
    bool mEditing = false;
};

} // namespace vantor::engine
