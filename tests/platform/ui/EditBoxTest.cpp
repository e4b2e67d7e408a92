/*
 * Checks an edit box through its own calls and through taps: the text it keeps, the labels it
 * shows, who holds the focus and what its delegate hears. The fixture puts one box in a scene and
 * gives it a recording delegate, whose list of strings the tests compare whole or clear just
 * before the step they look at. Typing and deleting work on a focused box, so the tests first tap
 * it or open the keyboard. Text set from code needs no focus and goes past both the limit and the
 * delegate.
 */
#include <string>
#include <vector>

#include "platform/scene/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Layout.h"
#include "tests/platform/ui/UiFixture.h"

using platform::ui::EditBox;

namespace {

// Keeps the notifications as strings in the order they arrive, so a single comparison covers kind,
// order and number. A change is recorded with the box's whole text after it, not with the piece
// typed.
struct Log : platform::ui::EditBoxDelegate {
    std::vector<std::string> calls;
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed:" + text); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("end"); }
};

class EditBoxTest : public UiFixture {
protected:
    // A 300 x 100 box centred at (240, 400): x 90..390, y 350..450.
    void SetUp() override
    {
        UiFixture::SetUp();
        box = EditBox::create({300, 100}, picture("box_bg.png", 30, 10), EditBox::TextureResType::PLIST);
        box->setPosition(240, 400);
        box->setDelegate(&log);
        scene->addChild(box);
        frame();
    }

    EditBox* box = nullptr;
    Log log;
};

// The limit counts code points, whatever their size in bytes. With room for 4, "a中b" takes three
// places, 文 the last, and c is dropped; a line break takes a place too, so "ab\ncd" stops after c.
// A limit of 0 means none. A one-line box leaves out both \n and \r.
TEST_F(EditBoxTest, TypedTextIsCutToTheMaximumInCodePoints)
{
    struct Case {
        const char* name;
        EditBox::InputMode mode;
        int maxLength;
        std::vector<std::string> typed;
        std::string expected;
    } cases[] = {
        {"Chinese over the limit", EditBox::InputMode::ANY, 5, {"中文汉字学习"}, "中文汉字学"},
        {"pieces fill up", EditBox::InputMode::ANY, 3, {"你", "好吗", "？"}, "你好吗"},
        {"line breaks count", EditBox::InputMode::ANY, 4, {"ab\ncd"}, "ab\nc"},
        {"one line drops breaks", EditBox::InputMode::SINGLE_LINE, 10, {"ab\ncd\r\n"}, "abcd"},
        {"no limit", EditBox::InputMode::ANY, 0, {"一二三四五六七八九十"}, "一二三四五六七八九十"},
        {"mixed scripts", EditBox::InputMode::ANY, 4, {"a中b", "文c"}, "a中b文"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->setText("");
        box->setInputMode(c.mode);
        box->setMaxLength(c.maxLength);
        ASSERT_TRUE(box->openKeyboard());
        for (const std::string& piece : c.typed)
            box->insertText(piece);
        EXPECT_EQ(box->getText(), c.expected);
        box->closeKeyboard();
    }
}

TEST_F(EditBoxTest, FullBoxRefusesMoreAndRaisesNothing)
{
    box->setMaxLength(2);
    box->openKeyboard();
    EXPECT_TRUE(box->insertText("学习"));
    // Drops the entries from opening the keyboard and from the first insert, so an empty list
    // afterwards speaks for the refused insert alone.
    log.calls.clear();
    EXPECT_FALSE(box->insertText("字"));
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(box->getText(), "学习");
}

TEST_F(EditBoxTest, SetTextFromCodeRaisesNoNotificationAndIsNotCut)
{
    box->setMaxLength(3);
    box->setText("预先填好的");
    EXPECT_EQ(box->getText(), "预先填好的");
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(box->getTextLabel()->getString(), "预先填好的");
    EXPECT_TRUE(box->getTextLabel()->isVisible());
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
}

// Five characters stand against a limit of three, so there is no room to type. Deleting still
// works one character at a time, and the four left are over the limit as well.
TEST_F(EditBoxTest, BoxFilledPastItsLimitTakesNoTypingButDeletes)
{
    box->setMaxLength(3);
    box->setText("预先填好的");
    ASSERT_TRUE(box->openKeyboard());
    EXPECT_FALSE(box->insertText("字"));
    EXPECT_TRUE(box->deleteBackward());
    EXPECT_EQ(box->getText(), "预先填好");
}

// The third delete finds an empty box, returns false and adds no entry to the list. Submitting
// raises the return before the end and gives up the focus, so the insert after it is refused.
TEST_F(EditBoxTest, TapTypeDeleteAndReturnNotifyInOrder)
{
    tap({240, 400});
    ASSERT_EQ(EditBox::getFocused(), box);
    box->insertText("好");
    box->insertText(" ");
    EXPECT_TRUE(box->deleteBackward());
    EXPECT_TRUE(box->deleteBackward());
    EXPECT_FALSE(box->deleteBackward());
    EXPECT_TRUE(box->submit());
    EXPECT_EQ(log.calls, (std::vector<std::string>{"begin", "changed:好", "changed:好 ", "changed:好",
                                                   "changed:", "return", "end"}));
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EXPECT_FALSE(box->insertText("x"));
}

TEST_F(EditBoxTest, TapOutsideEndsEditing)
{
    tap({240, 400});
    tap({240, 100});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(EditBox::getFocused(), nullptr);
}

TEST_F(EditBoxTest, PlaceholderShowsOnlyWhileEmpty)
{
    box->setPlaceHolder("请输入");
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
    EXPECT_EQ(box->getPlaceHolder(), "请输入");
    box->openKeyboard();
    box->insertText("a");
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
    box->deleteBackward();
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
}

// Each case locks a new box under a parent of its own, placed at y 650, clear of the fixture's
// box. Removing the parent at the end keeps a locked box from lying under the next case's tap.
TEST_F(EditBoxTest, HiddenOrDisabledBoxCannotBeEdited)
{
    struct Case {
        const char* name;
        void (*lock)(EditBox*, platform::ui::Layout*);
    } cases[] = {
        {"disabled", [](EditBox* b, platform::ui::Layout*) { b->setEnabled(false); }},
        {"hidden", [](EditBox* b, platform::ui::Layout*) { b->setVisible(false); }},
        {"hidden parent", [](EditBox*, platform::ui::Layout* parent) { parent->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ui::Layout* parent = platform::ui::Layout::create();
        scene->addChild(parent);
        EditBox* locked = EditBox::create({300, 100}, "", EditBox::TextureResType::PLIST);
        locked->setPosition(240, 650);
        locked->setDelegate(&log);
        parent->addChild(locked);
        frame();
        log.calls.clear();

        // Locked before a tap: the tap does not focus it.
        c.lock(locked, parent);
        tap({240, 650});
        EXPECT_EQ(EditBox::getFocused(), nullptr);
        EXPECT_FALSE(locked->openKeyboard());
        EXPECT_FALSE(locked->insertText("x"));
        EXPECT_EQ(locked->getText(), "");
        EXPECT_TRUE(log.calls.empty());
        parent->removeFromParent();
    }
}

// The first half looks at the focus straight after the lock; the second tries to type before
// looking. Either way the box has lost the focus and takes no text.
TEST_F(EditBoxTest, LockingAFocusedBoxEndsEditing)
{
    box->openKeyboard();
    box->setEnabled(false);
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"begin", "end"}));

    box->setEnabled(true);
    box->openKeyboard();
    box->setVisible(false);
    EXPECT_FALSE(box->insertText("x"));
    EXPECT_EQ(EditBox::getFocused(), nullptr);
    EXPECT_EQ(box->getText(), "");
}

// The second box has no delegate, so the list holds the first box's entries alone, ending when the
// tap moves the focus. Removing a focused box must clear the focus, or getFocused would go on
// naming a box that has left the scene.
TEST_F(EditBoxTest, FocusMovesBetweenBoxes)
{
    EditBox* other = EditBox::create({300, 100}, "", EditBox::TextureResType::PLIST);
    other->setPosition(240, 650);
    scene->addChild(other);
    frame();
    tap({240, 400});
    tap({240, 650});
    EXPECT_EQ(EditBox::getFocused(), other);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"begin", "end"}));
    other->removeFromParent();
    EXPECT_EQ(EditBox::getFocused(), nullptr);
}

// One star stands for each code point and not each byte: 密码ab is eight bytes long but shows four
// stars.
TEST_F(EditBoxTest, PasswordShowsStars)
{
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setText("密码ab");
    EXPECT_EQ(box->getTextLabel()->getString(), "****");
    EXPECT_EQ(box->getText(), "密码ab");
}

}  // namespace
