/*
 * Drives an input field and a dropdown with posted text, keys and pointer moves, and checks what
 * their listeners hear and what the label shows. The fixture puts a control of 100 by 30 on a
 * canvas of 200 by 200, with a red label on it whose pixels can be counted. Listeners append to
 * one list, so the tests check the order of the events as well as their content.
 */
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/events/EventSystem.h"
#include "support/PixelTest.h"
#include "support/PointerDriver.h"
#include "support/TextBuilder.h"

#include <gmock/gmock.h>

namespace vantor::engine {
namespace {

using namespace test;
using testing::ElementsAre;

class TextControlsTest : public PixelTest {
protected:
    TextControlsTest() : PixelTest(200, 200) { AddTo<EventSystem>(Root); }

    /// A control at (50, 150), five Chinese characters wide and 30 high.
    template <class T>
    T& AddControl() {
        T& control = AddTo<T>(AddImage(Root, {50, 150, 100, 30}));
        Label = AddText(control.GetTransform(), {0, 0, 100, 30}, "");
        Label->SetColor(kRed);
        return control;
    }

    InputField& AddField() {
        InputField& field = AddControl<InputField>();
        field.SetLabel(Label.Get());
        field.ValueChanged.AddListener([this](const std::string& text) { Heard.push_back(text); });
        // The prefix tells the end of an edit from a change, as both go into the same list.
        field.EditEnded.AddListener([this](const std::string& text) { Heard.push_back("end " + text); });
        Step();
        return field;
    }

    void Type(std::string text) {
        Input::PostText(std::move(text));
        Step();
    }

    RectTransform& Root = AddOverlayCanvas();
    Ref<Text> Label;
    PointerDriver Mouse{*this};
    std::vector<std::string> Heard;
};

TEST_F(TextControlsTest, InputFieldEditsByCharacters) {
    InputField& field = AddField();
    Text& hint = AddText(field.GetTransform(), {0, 0, 100, 30}, "name");
    field.SetPlaceholder(&hint);
    field.SetCharacterLimit(4);
    // No field is active before the click, so this text must not reach the listeners.
    Type("unheard");
    Mouse.Click({60, 160});
    // The field has a single line and drops the line break, which leaves 中文.
    Type("中\n文");
    EXPECT_FALSE(hint.IsEnabled());
    Mouse.PressKey(Key::Left);
    // The caret stands between the two characters. The limit of 4 leaves room for "ab" only, and
    // the next text finds the field full and raises no event.
    Type("abcdef");
    Type("full");
    Mouse.PressKey(Key::Delete);
    // The first character covers 50 to 70, so a click at 71 puts the caret right behind it. The
    // first Backspace removes it. The second has nothing before the caret and stays silent.
    Mouse.Click({71, 160});
    Mouse.PressKey(Key::Backspace);
    Mouse.PressKey(Key::Backspace);
    Mouse.PressKey(Key::Return);
    Type("unheard");
    EXPECT_THAT(Heard, ElementsAre("中文", "中ab文", "中ab", "ab", "end ab"));
    field.SetText("");
    EXPECT_TRUE(hint.IsEnabled());
}

TEST_F(TextControlsTest, InputFieldKeepsTheCaretInViewAndShowsNoMarkup) {
    InputField& field = AddField();
    field.Activate();
    const int caretPixels = CountPixels(Capture(), kRed);
    EXPECT_GT(caretPixels, 30);
    Step(30);
    EXPECT_EQ(CountPixels(Capture(), kRed), 0) << "the caret blinks";

    Type("一二三四五六七");
    // Five of the seven characters fit, and the window follows the caret at the end. A click
    // elsewhere ends the edit, after which the text shows from its start again.
    EXPECT_EQ(Label->GetText(), "三四五六七");
    Mouse.PressKey(Key::Backspace);
    EXPECT_EQ(Label->GetText(), "二三四五六");
    Mouse.Click({5, 5});
    EXPECT_EQ(Label->GetText(), "一二三四五");
    EXPECT_EQ(Heard.back(), "end 一二三四五六");
    EXPECT_EQ(Label->GetTransform().GetChildCount(), 0);

    field.SetText("<b>");
    // Read as a tag, the text would have no width at all.
    EXPECT_GT(Label->GetPreferredWidth(), 0);
}

TEST_F(TextControlsTest, InputFieldSurvivesItsListeners) {
    InputField& field = AddField();
    // This listener runs after the recording one and destroys the field in the middle of a frame.
    // The "b" posted for that same frame then has no receiver, but the edit is still reported as
    // ended.
    field.ValueChanged.AddListener([&](const std::string&) { DestroyNow(field.GetSceneObject()); });
    field.Activate();
    Input::PostText("a");
    Type("b");
    EXPECT_THAT(Heard, ElementsAre("a", "end a"));
}

TEST_F(TextControlsTest, ADropdownListScrollsAndChooses) {
    Dropdown& dropdown = AddControl<Dropdown>();
    dropdown.SetCaption(Label.Get());
    dropdown.ValueChanged.AddListener([&](int) { Heard.push_back(Label->GetText()); });
    Step();
    Mouse.Click({60, 160});
    EXPECT_FALSE(dropdown.IsOpen()) << "there is nothing to choose from";

    dropdown.SetOptions({"零", "一", "二", "三", "四", "五", "六", "七"});
    EXPECT_EQ(Label->GetText(), "零");
    Mouse.Click({60, 160});
    Picture screen = Capture();
    // The list hangs below the control in rows of 30, so five of the eight options fit between 150
    // and 0. The chosen first row has its middle at 135 and the fifth at 15.
    EXPECT_TRUE(IsColor(screen.At(140, 135), {0.8f, 0.8f, 0.8f})) << "the chosen row";
    EXPECT_TRUE(IsColor(screen.At(140, 15), kWhite)) << "the last of five that fit";
    Mouse.Click({60, 75});
    EXPECT_TRUE(IsColor(Capture().At(140, 15), kBlack));

    Mouse.Click({60, 160});
    // A click beside the list closes it without choosing, so nothing is added to what was heard.
    Mouse.Click({5, 75});
    EXPECT_FALSE(dropdown.IsOpen());

    Mouse.Click({60, 160});
    // Eight rows are 240 high, of which 90 are hidden. Dragging up by 140 goes past that, so the
    // last option ends up in the bottom row. The drag itself must not choose a row.
    Mouse.Drag({60, 5}, {60, 145});
    Mouse.Click({60, 15});
    EXPECT_THAT(Heard, ElementsAre("二", "七"));

    // The test ends with the list open, so the scene is also torn down in that state.
    Mouse.Click({60, 160});
    Capture();
}

} // namespace
} // namespace vantor::engine
