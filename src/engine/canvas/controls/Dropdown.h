#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/world/Event.h"

namespace vantor::engine {

class DropdownList;
class Text;

/// A choice among texts. Its caption shows the chosen one, and a click opens a list of all in the caption's look.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    /// Raised when the value is set to another one.
    Event<int> ValueChanged;

    const std::vector<std::string>& GetOptions() const { return mOptions; }
    /// Replaces them all, and chooses the first.
    void SetOptions(std::vector<std::string> options);

    /// The chosen option's index; 0 while there is none.
    int GetValue() const { return mValue; }
    /// Kept within the options.
    void SetValue(int value);

    Text* GetCaption() const;
    void SetCaption(Text* caption);

    /// Needs a caption, a canvas and at least one option.
    void Open();
    void Close();
    bool IsOpen() const;

    void OnPointerClick(PointerEvent&) override { Open(); }
    void OnSubmit() override { IsOpen() ? Close() : Open(); }

    void ListFields(FieldVisitor& fields) override;
    void OnFieldsSet() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Limit(int value) const;
    void ShowValue();

    std::vector<std::string> mOptions;
    int mValue = 0;
    Ref<Text> mCaption;
    Color mListColor = kWhite;
    Ref<DropdownList> mList;
};

} // namespace vantor::engine
