// The text box as a desktop user drives it: keys, text and compositions go
// through the input layer one frame at a time, the clipboard is in memory,
// and the box is the form pages' content box (528 x 228, size 30, 500
// characters, several lines) scaled by the window factors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/EventDispatcher.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/EditBox.h"
#include "tests/support/Harness.h"
#include "tests/support/TestServices.h"

using platform::KeyCode;
using platform::ui::EditBox;
using testsupport::Harness;

namespace {

constexpr unsigned SHIFT = platform::KEY_MODIFIER_SHIFT;
constexpr unsigned CTRL = platform::KEY_MODIFIER_CTRL;

class EditBoxEditing : public testing::Test {
protected:
    explicit EditBoxEditing(platform::Size window = {480.f, 800.f}) : harness(window) {}

    void SetUp() override
    {
        platform::Scene* scene = platform::Scene::create();
        harness.runScene(scene);
        // A plain white 4 x 4 picture, 64 bytes of 255, is the box's background. The pixel checks
        // further down count dark or coloured pixels as ink, so a background with shades of its
        // own would upset them.
        platform::Image white;
        white.width = white.height = 4;
        white.rgba.assign(4 * 4 * 4, 255);
        platform::TextureCache::getInstance()->addImage(std::move(white), "white_box");
        box = EditBox::create({528, 228}, "white_box", EditBox::TextureResType::PLIST);
        box->setInputMode(EditBox::InputMode::ANY);
        box->setFontSize(30);
        box->setFontColor(platform::Color3B::BLACK);
        box->setPlaceHolder("请输入");
        box->setMaxLength(500);
        const platform::Size win = platform::Director::getInstance()->getWinSize();
        box->setPosition(harness.percentToWindow(50, 55));
        // The two scales are worked out apart: a 480 x 800 window gives 0.8 both ways, while 600 x
        // 900 gives 1.0 across and 0.9 up. Lengths in the box's space and in the window can
        // therefore differ, and caretInWindow converts between them.
        box->setScale(0.8f * win.width / 480.f, 0.8f * win.height / 800.f);
        scene->addChild(box);
        harness.frames(1);
        // The tap lands on the box's own position and gives it the focus that keys and text need.
        // A fatal failure in SetUp keeps the test body from running on an unfocused box.
        harness.tap(50, 55);
        ASSERT_EQ(EditBox::getFocused(), box);
    }

    // The caret's rectangle in window pixels.
    platform::Rect caretInWindow() const
    {
        // Two opposite corners are transformed and then put in order, so width and height stay
        // positive whichever way the transform runs. This is enough for moving and scaling; a
        // turned box would need all four corners.
        const platform::Rect local = box->getCaretRect();
        const platform::AffineTransform toWorld = box->getNodeToWorldTransform();
        const platform::Vec2 a = toWorld.apply(local.origin);
        const platform::Vec2 b = toWorld.apply({local.getMaxX(), local.getMaxY()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    // The inner area where text shows, in the box's space (the box less its 8-pixel margins).
    platform::Rect inside() const
    {
        // A content size of 528 x 228 gives x 8 to 520 and y 8 to 220. The box's scale is not
        // applied, so the result compares with getCaretRect and getScrollMarkRect, not with window
        // rectangles.
        const platform::Size size = box->getContentSize();
        return {8.f, 8.f, size.width - 16.f, size.height - 16.f};
    }

    Harness harness;
    EditBox* box = nullptr;
};

// One user action on the focused box.
using Step = std::function<void(Harness&)>;

// The step runs after this call has returned, so the text is captured by value; a captured
// reference would outlive the temporary string it names.
Step type(const std::string& text)
{
    return [text](Harness& h) { h.typeText(text); };
}

Step key(KeyCode code, unsigned modifiers = platform::KEY_MODIFIER_NONE, int times = 1)
{
    return [=](Harness& h) {
        for (int i = 0; i < times; ++i)
            h.pressKey(code, modifiers);
    };
}

Step compose(const std::string& text)
{
    return [text](Harness& h) { h.compose(text); };
}

// Finished text as an input method commits it (a queued text event).
Step commit(const std::string& text)
{
    return [text](Harness& h) {
        platform::Director::getInstance()->getEventDispatcher()->queueTextInput(text);
        h.frames(1);
    };
}

Step clipboard(const std::string& text)
{
    return [text](Harness&) { testsupport::textInputHost().setClipboardText(text); };
}

// One row of the table: the starting text and limit, the steps, and what the box must hold
// afterwards. The caret counts characters and not bytes, so in 学好习 a caret before 习 is 2, although
// six bytes precede it. The last two fields have defaults so that a row can leave them out.
struct EditCase {
    const char* name;
    std::string start;
    int maxLength;
    std::vector<Step> steps;
    std::string text;
    std::size_t caret;
    std::string composition = "";
    std::string clipboardAfter = "";
};

// One box serves the whole table, so each row sets text, limit and clipboard anew. The limit
// applies to what remains once the selection is gone: with five characters, a limit of five and
// two selected, a paste of 六七八 has room for 六七.
TEST_F(EditBoxEditing, KeysTextAndCompositionsActAtTheCaret)
{
    // The rows count on setText leaving the caret at the end. In the row with 一二三四, 五六 and 七八九十 it
    // starts at 12, in column 4. Two presses of Up pass 7, the end of the short middle line, and
    // reach 4; two of Down pass 7 again and return to 12, because the column is remembered. The x
    // typed there makes it 13.
    const EditCase cases[] = {
        {"typing goes in at the caret", "学习", 500, {key(KeyCode::LEFT_ARROW), type("好")}, "学好习", 2},
        {"Home goes to the line's start", "abc", 500, {key(KeyCode::HOME), type("x")}, "xabc", 1},
        {"End goes to the line's end", "abc", 500, {key(KeyCode::HOME), key(KeyCode::END), type("x")}, "abcx", 4},
        {"Backspace and Delete at the caret",
         "abcd",
         500,
         {key(KeyCode::LEFT_ARROW, 0, 2), key(KeyCode::BACKSPACE), key(KeyCode::DELETE)},
         "ad",
         1},
        {"arrows stop at the ends",
         "ab",
         500,
         {key(KeyCode::RIGHT_ARROW), key(KeyCode::LEFT_ARROW, 0, 5), key(KeyCode::BACKSPACE)},
         "ab",
         0},
        {"Shift selects and typing replaces the selection",
         "你好世界",
         500,
         {key(KeyCode::HOME), key(KeyCode::RIGHT_ARROW, SHIFT, 2), type("大家")},
         "大家世界",
         2},
        {"Backspace deletes the selection",
         "abcdef",
         500,
         {key(KeyCode::LEFT_ARROW, SHIFT, 3), key(KeyCode::BACKSPACE)},
         "abc",
         3},
        {"an arrow without Shift ends the selection at its edge",
         "abcdef",
         500,
         {key(KeyCode::LEFT_ARROW, SHIFT, 3), key(KeyCode::RIGHT_ARROW), type("x")},
         "abcdefx",
         7},
        {"Ctrl+A selects everything", "旧的文字", 500, {key(KeyCode::A, CTRL), type("新")}, "新", 1},
        {"Ctrl+C copies and Ctrl+V pastes at the caret",
         "ab",
         500,
         {key(KeyCode::A, CTRL), key(KeyCode::C, CTRL), key(KeyCode::END), key(KeyCode::V, CTRL)},
         "abab",
         4,
         "",
         "ab"},
        {"Ctrl+X cuts",
         "hello world",
         500,
         {key(KeyCode::HOME), key(KeyCode::RIGHT_ARROW, SHIFT, 6), key(KeyCode::X, CTRL)},
         "world",
         0,
         "",
         "hello "},
        {"a paste over the limit is cut there, in whole characters",
         "一二三",
         5,
         {clipboard("四五六七"), key(KeyCode::V, CTRL)},
         "一二三四五",
         5,
         "",
         "四五六七"},
        {"a paste over a selection has the selection's room too",
         "一二三四五",
         5,
         {clipboard("六七八"), key(KeyCode::LEFT_ARROW, SHIFT, 2), key(KeyCode::V, CTRL)},
         "一二三六七",
         5,
         "",
         "六七八"},
        {"a paste keeps its line breaks, less the returns",
         "",
         500,
         {clipboard("第一行\r\n第二行"), key(KeyCode::V, CTRL)},
         "第一行\n第二行",
         7,
         "",
         "第一行\r\n第二行"},
        {"Ctrl+V with nothing on the clipboard changes nothing", "ab", 500, {key(KeyCode::V, CTRL)}, "ab", 2},
        {"a letter without Ctrl is no shortcut", "ab", 500, {key(KeyCode::A), type("c")}, "abc", 3},
        {"a composition shows at the caret and stays out of the text",
         "ab",
         500,
         {key(KeyCode::LEFT_ARROW), compose("ni")},
         "ab",
         1,
         "ni"},
        {"committed text goes in at the caret",
         "ab",
         500,
         {key(KeyCode::LEFT_ARROW), compose("ni"), commit("你")},
         "a你b",
         2},
        {"a composition replaces the selection",
         "你好世界",
         500,
         {key(KeyCode::LEFT_ARROW, SHIFT, 2), compose("da"), commit("大")},
         "你好大",
         3},
        {"a composition that ends without a commit leaves the text", "ab", 500, {compose("x"), compose("")}, "ab", 2},
        {"keys while composing belong to the input method",
         "ab",
         500,
         {compose("ni"), key(KeyCode::BACKSPACE), key(KeyCode::LEFT_ARROW)},
         "ab",
         2,
         "ni"},
        {"a commit over the limit is cut and ends the composition",
         "一二三四",
         5,
         {compose("wu"), commit("五六")},
         "一二三四五",
         5},
        {"Enter breaks the line", "", 500, {type("a"), key(KeyCode::ENTER), type("b")}, "a\nb", 3},
        {"Up and Down move by line, keeping to the column",
         "一二三\n四五六七",
         500,
         {key(KeyCode::LEFT_ARROW), key(KeyCode::UP_ARROW), type("x")},
         "一二三x\n四五六七",
         4},
        {"Down goes back to the column it came from",
         "一二三四\n五六\n七八九十",
         500,
         {key(KeyCode::UP_ARROW, 0, 2), key(KeyCode::DOWN_ARROW, 0, 2), type("x")},
         "一二三四\n五六\n七八九十x",
         13},
        {"Up on the first line goes to the start, Down on the last to the end",
         "一二\n三",
         500,
         {key(KeyCode::UP_ARROW, 0, 2), type("a"), key(KeyCode::DOWN_ARROW, 0, 2), type("b")},
         "a一二\n三b",
         6},
        {"Shift with Up selects back a line",
         "一二\n三四",
         500,
         {key(KeyCode::UP_ARROW, SHIFT), key(KeyCode::DELETE)},
         "一二",
         2},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        box->setText(c.start);
        box->setMaxLength(c.maxLength);
        // The rows share the clipboard. Without this, text copied by an earlier row would reach
        // the row that pastes with nothing there, and would upset the clipboard comparison below.
        testsupport::textInputHost().setClipboardText("");
        for (const Step& step : c.steps)
            step(harness);
        EXPECT_EQ(box->getText(), c.text);
        EXPECT_EQ(box->getCaret(), c.caret);
        EXPECT_EQ(box->getComposition(), c.composition);
        EXPECT_EQ(testsupport::textInputHost().getClipboardText(), c.clipboardAfter);
        // Ends a composition that a row leaves open; otherwise the next row's editing keys would
        // still go to the input method. It comes after the checks, because some of them look at
        // the open composition.
        harness.compose("");
    }
}

// The listener on the scene stands for a screen that handles keys itself. The focused box uses up
// Backspace and the left arrow, and comparing the exact list shows that BACK alone came through,
// once.
TEST_F(EditBoxEditing, EditingKeysGoNoFurtherButTheBackKeyDoes)
{
    std::vector<int> heard;
    auto* keys = platform::EventListenerKeyboard::create();
    keys->onKeyPressed = [&heard](KeyCode k, platform::Event*) { heard.push_back(int(k)); };
    platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        keys, harness.runningScene());
    box->setText("ab");
    harness.pressKey(KeyCode::BACKSPACE);
    harness.pressKey(KeyCode::LEFT_ARROW);
    harness.pressKey(KeyCode::BACK);
    EXPECT_EQ(heard, std::vector<int>{int(KeyCode::BACK)});
    EXPECT_EQ(box->getText(), "a");
    EXPECT_EQ(EditBox::getFocused(), box) << "the back key is the screen's, the box keeps its text and focus";
}

TEST_F(EditBoxEditing, TheLimitCountsCharactersAndNeverSplitsOne)
{
    // Each round types four characters, so 125 rounds reach the limit of 500 and the last five add
    // nothing.
    for (int i = 0; i < 130; ++i)
        harness.typeText("学习写字");
    EXPECT_EQ(platform::TextLayout::decodeUtf8(box->getText()).size(), 500u);
    EXPECT_EQ(box->getText().size(), 1500u) << "every character kept whole, three bytes each";
    EXPECT_FALSE(harness.typeText("a"));
    harness.pressKey(KeyCode::HOME);
    harness.pressKey(KeyCode::DELETE);
    // Home goes to the start of the caret's line, which need not be the start of the text, so the
    // index is read from the box and not taken as 0.
    const std::size_t at = box->getCaret();
    EXPECT_TRUE(harness.typeText("😀好")) << "one freed place takes one character of four bytes";
    const std::u32string kept = platform::TextLayout::decodeUtf8(box->getText());
    EXPECT_EQ(kept.size(), 500u);
    EXPECT_EQ(kept[at], U'😀');
    EXPECT_EQ(platform::TextLayout::encodeUtf8(kept), box->getText()) << "the text is whole UTF-8";
}

TEST_F(EditBoxEditing, ALongTextScrollsToItsEndAndBack)
{
    // Five pieces of 8 characters and one of 6 with a line break make a group of 46; ten groups
    // and five more pieces come to exactly 500. The text thus has both breaks and stretches long
    // enough to wrap, and fills the limit without passing it.
    std::u32string text;
    for (int i = 0; text.size() < 500; ++i)
        text += i % 6 == 5 ? U"好好学习。\n" : U"我们学习写汉字，";
    text.resize(500);
    const platform::Rect area = inside();
    EXPECT_EQ(box->getScrollMarkRect().size.height, 0.f) << "an empty box has no scroll mark";
    harness.typeText(platform::TextLayout::encodeUtf8(text));
    ASSERT_EQ(box->getCaret(), 500u);

    // At the end: scrolled down, the caret's line inside the box, the mark at the bottom.
    const float scrolledToEnd = box->getScrollOffset();
    EXPECT_GT(scrolledToEnd, 200.f);
    auto caretShown = [&] {
        const platform::Rect caret = box->getCaretRect();
        return caret.getMinY() >= area.getMinY() - 0.5f && caret.getMaxY() <= area.getMaxY() + 0.5f;
    };
    EXPECT_TRUE(caretShown());
    // In the box's space y grows upwards, so at the end of the text the mark's lower edge meets
    // the bottom of the inner area. Back at the top of the text, its upper edge has to meet the
    // top of that area.
    const platform::Rect markAtEnd = box->getScrollMarkRect();
    EXPECT_GT(markAtEnd.size.height, 0.f);
    EXPECT_NEAR(markAtEnd.getMinY(), area.getMinY(), 1.f);

    // Up line by line to the top: the caret stays shown all the way.
    for (int i = 0; i < 40 && box->getCaret() > 0; ++i) {
        // The count of 40 keeps the loop finite should the caret stop moving. Up on the first line
        // goes to the start of the text, which lets the loop reach 0 from any column.
        harness.pressKey(KeyCode::UP_ARROW);
        EXPECT_TRUE(caretShown()) << "after " << i + 1 << " lines up";
    }
    EXPECT_EQ(box->getCaret(), 0u);
    EXPECT_EQ(box->getScrollOffset(), 0.f);
    EXPECT_NEAR(box->getScrollMarkRect().getMaxY(), area.getMaxY(), 1.f);

    // Typing at the top keeps it there; Down all the way scrolls back to the end.
    harness.typeText("开");
    EXPECT_EQ(box->getScrollOffset(), 0.f);
    harness.pressKey(KeyCode::BACKSPACE);
    for (int i = 0; i < 40 && box->getCaret() < 500; ++i)
        harness.pressKey(KeyCode::DOWN_ARROW);
    EXPECT_EQ(box->getCaret(), 500u);
    EXPECT_FLOAT_EQ(box->getScrollOffset(), scrolledToEnd);
}

TEST_F(EditBoxEditing, TheWheelScrollsALongTextALineANotchUntilTheCaretMovesAgain)
{
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text += "第" + std::to_string(i) + "行\n";
    harness.typeText(text);
    const float end = box->getScrollOffset();
    const std::vector<platform::TextLineBox>& lines = box->getTextLabel()->getLines();
    ASSERT_GT(lines.size(), 2u);
    // The longest turn below that must not be stopped goes three lines up from the end. If the end
    // lay nearer to the top than that, the offset would stop at 0 and end - 3 * line could not be
    // met.
    ASSERT_GT(end, 3 * (lines[1].top - lines[0].top));
    const float line = (lines.back().top + lines.back().height - lines.front().top) / float(lines.size());

    // The turns add up, each starting where the one before stopped: 1 and 0.5 notches go up one
    // and a half lines, -1 comes back to half a line from the end, 100 stops at the top, -2 goes
    // two lines down from there, -100 stops at the end, and 3 leaves the box three lines above it.
    struct Turn {
        float notches;
        float offset;
    };
    // Away from the user shows the lines above; the top and the end stop it.
    const Turn turns[] = {{1, end - line}, {0.5f, end - 1.5f * line}, {-1, end - 0.5f * line}, {100, 0}, {-2, 2 * line},
                          {-100, end},     {3, end - 3 * line}};
    for (const Turn& t : turns) {
        harness.wheel(50, 55, t.notches);
        EXPECT_NEAR(box->getScrollOffset(), t.offset, 0.01f) << t.notches;
    }
    // Elsewhere the wheel leaves the box alone; a caret move brings the caret back into view.
    harness.wheel(50, 10, 1);
    EXPECT_NEAR(box->getScrollOffset(), end - 3 * line, 0.01f);
    // The caret already stands at the end of the text, so this press cannot take it further, yet
    // it still brings the view back to the caret.
    harness.pressKey(KeyCode::RIGHT_ARROW);
    EXPECT_FLOAT_EQ(box->getScrollOffset(), end);

    // A one-line box has no lines to scroll.
    box->setInputMode(EditBox::InputMode::SINGLE_LINE);
    // Read after the change of mode, which may shift the text by itself, so that the comparison
    // sees the wheel's effect alone.
    const float oneLine = box->getScrollOffset();
    harness.wheel(50, 55, 1);
    EXPECT_FLOAT_EQ(box->getScrollOffset(), oneLine);
}

// The first window row (from the bottom) and column of a pixel darker than
// `limit` inside the window rectangle, counted; the screen is read as drawn.
int darkPixels(const platform::Rect& windowRect, int limit = 100)
{
    platform::Image screen;
    // A screen that cannot be read gives -1, which fails the callers' checks, including the one
    // that expects exactly 0 dark pixels.
    if (!platform::sdl::readScreen(screen))
        return -1;
    int count = 0;
    for (int y = int(windowRect.getMinY()); y < int(windowRect.getMaxY()); ++y)
        for (int x = int(windowRect.getMinX()); x < int(windowRect.getMaxX()); ++x) {
            if (x < 0 || y < 0 || x >= screen.width || y >= screen.height)
                continue;
            // The image is read with its top row first, while window y counts from the bottom, so
            // y 0 on a screen 800 high is row 799. Each pixel takes four bytes, of which the first
            // three are compared.
            const std::uint8_t* px =
                &screen.rgba[(std::size_t(screen.height - 1 - y) * std::size_t(screen.width) + std::size_t(x)) * 4];
            if (px[0] < limit && px[1] < limit && px[2] < limit)
                ++count;
        }
    return count;
}

TEST_F(EditBoxEditing, TheCaretBlinksOnTheScreenWhereTheTextEnds)
{
    harness.typeText("我们");
    harness.frames(1);
    const platform::Rect caret = caretInWindow();
    const int caretPixels = int(caret.size.width) * int(caret.size.height);
    EXPECT_TRUE(box->isCaretShown());
    EXPECT_GE(darkPixels(caret), caretPixels / 2) << "the caret is drawn in the text's colour";
    // Just left of the caret lies the ink of the last character typed.
    const platform::Rect before(caret.getMinX() - 20.f, caret.getMinY(), 18.f, caret.size.height);
    EXPECT_GT(darkPixels(before), 10);

    // The blink changes about every half second: 0.55 after the typing falls in the hidden half,
    // and 0.5 more in the next shown one. Both moments lie a little past a change, so a small
    // error in timing does not matter.
    harness.step(0.55);
    EXPECT_FALSE(box->isCaretShown());
    EXPECT_EQ(darkPixels(caret), 0) << "the blink's hidden half";
    harness.step(0.5);
    EXPECT_TRUE(box->isCaretShown());
    harness.step(0.3);
    harness.pressKey(KeyCode::LEFT_ARROW);
    EXPECT_TRUE(box->isCaretShown()) << "every move restarts the blink shown";
    EXPECT_LT(caretInWindow().getMinX(), caret.getMinX());
}

TEST_F(EditBoxEditing, FocusShowsAsABorderAndOnlyThen)
{
    const platform::Rect bounds = box->getBoundingBox();
    // Whether the row at the box's top edge, at its middle, is drawn in a blue.
    auto borderBlue = [&] {
        platform::Image screen;
        platform::sdl::readScreen(screen);
        const int x = int(bounds.getMidX());
        // Picks the topmost pixel row the box touches. On a screen 800 high, a top edge at 531.2
        // is rounded up to 532 and gives row 268, which covers y 531 to 532.
        const int y = screen.height - int(std::ceil(bounds.getMaxY()));
        const std::uint8_t* px = &screen.rgba[(std::size_t(y) * std::size_t(screen.width) + std::size_t(x)) * 4];
        // White is high in blue as well, so the low red is what tells the border from the box's
        // background.
        return px[2] > 180 && px[0] < 120;
    };
    harness.frames(1);
    EXPECT_TRUE(borderBlue());
    harness.tap(50, 10);
    ASSERT_EQ(EditBox::getFocused(), nullptr);
    EXPECT_FALSE(borderBlue());
    EXPECT_FALSE(box->isCaretShown());
}

TEST_F(EditBoxEditing, PlaceholderShowsOnlyWhileNothingIsShown)
{
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
    harness.compose("ni");
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible()) << "a composition is not shown over the placeholder";
    harness.compose("");
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
    harness.typeText("a");
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
    harness.pressKey(KeyCode::BACKSPACE);
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
}

TEST_F(EditBoxEditing, TheCandidateWindowFollowsTheCaret)
{
    // The reference follows the host's record as it grows, so back() gives the latest rectangle.
    // start and composing are copies, and keep their values when more rectangles arrive.
    const auto& rects = testsupport::textInputHost().textInputRects();
    ASSERT_FALSE(rects.empty()) << "taking the focus places the candidate window";
    const platform::Rect start = rects.back();
    EXPECT_TRUE(box->getBoundingBox().containsPoint(start.origin));
    EXPECT_EQ(start, caretInWindow());
    harness.compose("zhong");
    const platform::Rect composing = rects.back();
    EXPECT_GT(composing.getMinX(), start.getMinX()) << "the caret stands after the composition";
    harness.compose("zhongwen");
    EXPECT_GT(rects.back().getMinX(), composing.getMinX());
    harness.compose("");
    EXPECT_EQ(rects.back(), start);
    harness.typeText("中文");
    EXPECT_NEAR(rects.back().getMaxY(), start.getMaxY(), 0.5f) << "still on the first line";
    EXPECT_GT(rects.back().getMinX(), start.getMinX());
}

// The columns [left, right] of the window rectangle holding ink on the box's
// white (any channel under 200), with how many of its pixels are coloured.
struct ScreenInk {
    // These starting values lie beyond both ends of a screen, so min and max take the first ink
    // pixel found. Without ink, right stays -1 and left stays greater than right.
    int left = 1 << 30;
    int right = -1;
    int coloured = 0;
};

ScreenInk inkOnScreen(const platform::Rect& windowRect)
{
    ScreenInk ink;
    platform::Image screen;
    if (!platform::sdl::readScreen(screen))
        return ink;
    for (int y = std::max(0, int(windowRect.getMinY())); y < std::min(screen.height, int(windowRect.getMaxY())); ++y)
        for (int x = std::max(0, int(windowRect.getMinX())); x < std::min(screen.width, int(windowRect.getMaxX()));
             ++x) {
            const std::uint8_t* px =
                &screen.rgba[(std::size_t(screen.height - 1 - y) * std::size_t(screen.width) + std::size_t(x)) * 4];
            if (std::min({px[0], px[1], px[2]}) >= 200)
                continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            // The gap between the strongest and the weakest channel tells colour from grey. Black
            // text smoothed on white stays grey with a gap near 0, while a yellow of 255, 200, 60
            // has a gap of 195.
            if (std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]}) > 40)
                ++ink.coloured;
        }
    return ink;
}

TEST_F(EditBoxEditing, PastedTextShowsWhatWasPastedWithTheCaretAfterIt)
{
    struct Case {
        const char* name;
        std::string text;
        bool coloured;
    };
    const Case cases[] = {
        {"emoji", "\U0001F600\U0001F431", true},
        {"supplementary-plane Chinese", "\U00020BB7\U0002A6A5", false},
        {"a tab", "\t|", false},
        {"no font has it", "\u0378", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->setText("");
        testsupport::textInputHost().setClipboardText("x" + c.text);
        harness.pressKey(KeyCode::V, CTRL);
        ASSERT_EQ(box->getText(), "x" + c.text);
        const platform::Rect caret = caretInWindow();
        // The blink's hidden half, so that only the text is ink.
        harness.step(0.55);
        ASSERT_FALSE(box->isCaretShown());
        // The line inside the box, clear of its focus border.
        const float left = box->getBoundingBox().getMinX() + 10.f;
        // The strip runs 40 pixels past the caret, so text drawn beyond the caret's place shows in
        // ink.right and fails the check below. It begins 10 pixels inside the box because the blue
        // border would count as coloured ink.
        const platform::Rect line(left, caret.getMinY(), caret.getMaxX() + 40.f - left, caret.size.height);
        const ScreenInk ink = inkOnScreen(line);
        EXPECT_EQ(ink.coloured > 20, c.coloured);
        // The pasted characters are drawn up to the caret, and a tab leaves its room blank before the bar.
        EXPECT_NEAR(float(ink.right), caret.getMinX(), 6.f);
        harness.step(0.5);
    }
    // The same x and bar stand first around four spaces and then around a tab, so the two caret
    // positions can differ only by the room between them.
    box->setText("");
    testsupport::textInputHost().setClipboardText("x    |");
    harness.pressKey(KeyCode::V, CTRL);
    const float afterSpaces = caretInWindow().getMinX();
    box->setText("");
    testsupport::textInputHost().setClipboardText("x\t|");
    harness.pressKey(KeyCode::V, CTRL);
    EXPECT_NEAR(caretInWindow().getMinX(), afterSpaces, 2.f) << "a tab advances as four spaces";
}

// In this window the box is scaled differently across and up, so a click converted with a single
// scale for both directions may land on the wrong character or line.
class EditBoxEditingOddWindow : public EditBoxEditing {
protected:
    EditBoxEditingOddWindow() : EditBoxEditing({600.f, 900.f}) {}
};

TEST_F(EditBoxEditingOddWindow, AClickPlacesTheCaretAtTheNearestCharacterEdge)
{
    box->setText("一二三四五\n六七");
    // Where the keyboard puts the caret after two characters and after 六.
    harness.pressKey(KeyCode::UP_ARROW);
    // After setText the caret is at 8. Up takes it to the first line, Home to 0, and two presses
    // of the right arrow to 2, between 二 and 三. The End that follows moves it away to 5, so the
    // first click has to bring it back to 2 itself.
    harness.pressKey(KeyCode::HOME);
    harness.pressKey(KeyCode::RIGHT_ARROW, 0);
    harness.pressKey(KeyCode::RIGHT_ARROW, 0);
    const platform::Rect afterTwo = caretInWindow();
    harness.pressKey(KeyCode::END);
    // Four pixels to either side of an edge are still nearest to that edge, so both clicks give 2.
    // A click past the first line's end gives 5, before the break. One below the text takes the
    // last line, where the x of two characters is after 六七: 5 + 1 + 2 = 8.
    struct Case {
        const char* name;
        platform::Vec2 at;
        std::size_t caret;
    } cases[] = {
        {"just right of the edge", {afterTwo.getMidX() + 4.f, afterTwo.getMidY()}, 2},
        {"just left of the edge", {afterTwo.getMidX() - 4.f, afterTwo.getMidY()}, 2},
        {"left of the text", {box->getBoundingBox().getMinX() + 3.f, afterTwo.getMidY()}, 0},
        {"past the first line's end", {box->getBoundingBox().getMaxX() - 3.f, afterTwo.getMidY()}, 5},
        {"below the last line", {afterTwo.getMidX(), box->getBoundingBox().getMinY() + 3.f}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.touchDown(0, c.at.x, c.at.y);
        harness.frames(1);
        harness.touchUp(0, c.at.x, c.at.y);
        harness.frames(1);
        EXPECT_EQ(box->getCaret(), c.caret);
        EXPECT_EQ(box->getSelection().first, box->getSelection().second) << "a click selects nothing";
    }
}

}  // namespace
