// The collected-information list: which rows are held after each kind of
// history, the values shown, and string_replace.

#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/scene/Label.h"
#include "platform/services/ConfigTable.h"
#include "platform/ui/ListView.h"
#include "tests/support/TextInk.h"
#include "tests/usercentre/UserCentreFixture.h"
#include "usercentre/CheHuiYszcSence.h"
#include "usercentre/MyCollectInfoSence.h"

namespace usercentretest {
namespace {

using CollectInfoTest = UserCentreFixture;

// Puts known words into the shared table, so that the expected rows can be written out here and do
// not depend on the wording of the strings file.
void setTexts(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    for (const auto& [key, value] : pairs) {
        platform::ConfigTable::getInstance()->setValue(key, platform::Value(value));
    }
}

// Each row's status and value lines, from the top.
std::vector<std::string> rowLines(MyCollectInfoSence* list)
{
    // Lines are copied out as strings, so they stay usable after the next runScene has replaced
    // the page they came from.
    std::vector<std::string> lines;
    for (platform::ui::Widget* item : list->listView()->getItems()) {
        // Counting from the end keeps this independent of how many other children a row has in
        // front of the two labels. A row with fewer than two children would break the index.
        const auto& children = item->getChildren();
        // The last two labels of a row are the status and the value.
        auto* status = dynamic_cast<platform::Label*>(children[children.size() - 2]);
        auto* value = dynamic_cast<platform::Label*>(children.back());
        lines.push_back(status->getString() + "|" + value->getString());
    }
    return lines;
}

TEST_F(CollectInfoTest, HeldRowsFollowWhatIsStored)
{
    // The "yes" content text is a prefix to which the value is added, while the "no" text is the
    // whole line. A held id therefore reads "有|内容：" plus the id, and a row not held reads
    // "无|内容：无".
    setTexts({{"my_cinfo_qingkuang_yes", "有"},
              {"my_cinfo_qingkuang_no", "无"},
              {"my_cinfo_infocontent_yes", "内容："},
              {"my_cinfo_infocontent_no", "内容：无"}});
    const std::string id = std::string("有|内容：") + kUserId;
    const std::string none = "无|内容：无";
    struct Case {
        const char* name;
        const char* comment;
        const char* complaint;
        std::vector<std::string> rows;
    };
    // The rows are, from the top, the user id, the package name, the feedback and the complaint.
    // The package name counts as held as soon as either text is stored. A line feed is shown as a
    // space but a carriage return is kept, so "\r\n" becomes "\r ". The last case repeats the
    // first to show that emptied texts take their rows back to "none".
    const Case cases[] = {
        {"nothing sent", "", "", {id, none, none, none}},
        {"feedback only", "反馈\n第二行", "", {id, "有|内容：com.orvek.qumfen", "有|内容：反馈 第二行", none}},
        {"complaint only", "", "举报\r\n内容", {id, "有|内容：com.orvek.qumfen", none, "有|内容：举报\r 内容"}},
        {"after deletion", "", "", {id, none, none, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys are written in every round, since the store keeps its values from one case to
        // the next.
        store().setStringForKey("user_comment", c.comment);
        store().setStringForKey("user_jubao_content", c.complaint);
        harness().runScene(MyCollectInfoSence::createScene());
        EXPECT_EQ(rowLines(page<MyCollectInfoSence>()), c.rows);
    }
    // The id row follows the store as well: with an empty id it reads like the other rows that
    // hold nothing.
    store().setStringForKey("user_id", "");
    harness().runScene(MyCollectInfoSence::createScene());
    EXPECT_EQ(rowLines(page<MyCollectInfoSence>()).front(), none);
}

TEST_F(CollectInfoTest, AWithdrawalLeavesTheRowsAsTheyWere)
{
    store().setStringForKey("user_comment", "反馈");
    harness().runScene(MyCollectInfoSence::createScene());
    // Taken before the withdrawal page runs, because that page replaces the list; a new list is
    // built afterwards and compared with these strings.
    const std::vector<std::string> before = rowLines(page<MyCollectInfoSence>());
    harness().runScene(CheHuiYszcSence::createScene());
    harness().tap(25, 13);
    settle();
    // Without this check a withdrawal that was never sent would also leave the rows unchanged, and
    // the comparison below would prove nothing.
    ASSERT_EQ(page<CheHuiYszcSence>()->dialog().look(), FormDialog::Look::Sent);
    harness().runScene(MyCollectInfoSence::createScene());
    EXPECT_EQ(rowLines(page<MyCollectInfoSence>()), before);
}

TEST(StringReplaceTest, ReplacesEveryOccurrenceWithoutSearchingInsertedText)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    // The search goes on after the inserted text: "aa" with "a" to "aa" gives "aaaa", while
    // searching the inserted text again would never end. An empty search text matches at every
    // position, so it has to leave the text as it is.
    const Case cases[] = {
        {"a\n\nb", "\n", " ", "a  b"}, {"aa", "a", "aa", "aaaa"}, {"aa", "aa", "a", "a"},
        {"abc", "", "x", "abc"},       {"", "a", "b", ""},        {"\n", "\n", "", ""},
        {"xyx", "x", "", "y"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        MyCollectInfoSence::string_replace(text, c.from, c.to);
        EXPECT_EQ(text, c.result) << c.text << " / " << c.from;
    }
}

TEST_F(CollectInfoTest, ALongFeedbackIsCutAtItsBoxWithAnEllipsis)
{
    // Twelve copies of a 14-character sentence make 168 characters, meant to be more than the
    // value's box can show.
    std::string feedback;
    for (int i = 0; i < 12; ++i) {
        feedback += "希望多一些动物的字卡，谢谢！";
    }
    store().setStringForKey("user_comment", feedback);
    harness().runScene(MyCollectInfoSence::createScene());
    auto* list = page<MyCollectInfoSence>();
    ASSERT_NE(list, nullptr);
    // Index 2 is the feedback row, after the user id and the package name.
    const auto& children = list->listView()->getItems()[2]->getChildren();
    auto* value = dynamic_cast<platform::Label*>(children.back());
    ASSERT_NE(value, nullptr);
    // The whole text is kept; only its drawing in the box ends with "…".
    EXPECT_NE(value->getString().find(feedback), std::string::npos);
    // The label keeps a fixed width and does not grow with its text, which is what makes the
    // ellipsis necessary.
    EXPECT_EQ(value->getDimensions().width, 720.f);
    EXPECT_TRUE(value->getEllipsis());
}

// The pixels of the feedback row's value as the list draws it.
platform::Image feedbackPixels(MyCollectInfoSence* list)
{
    const auto& children = list->listView()->getItems()[2]->getChildren();
    auto* value = dynamic_cast<platform::Label*>(children.back());
    // The pixels have to be restored before the image is read. If the label or its texture is
    // missing, or restoring fails, the caller gets a default image.
    platform::Texture* texture = value ? value->getTexture() : nullptr;
    if (!texture || !texture->restorePixels())
        return platform::Image();
    return texture->getImage();
}

TEST_F(CollectInfoTest, PastedCharactersOfEveryKindShowInTheList)
{
    // The row drawn with just an "x" is the measure for all cases below. Each case keeps that "x"
    // in front, so the prefix and the "x" cancel out and what is left is the ink of the pasted
    // characters.
    store().setStringForKey("user_comment", "x");
    harness().runScene(MyCollectInfoSence::createScene());
    const Ink plain = inkOf(feedbackPixels(page<MyCollectInfoSence>()));
    ASSERT_GT(plain.pixels, 0);
    struct Case {
        const char* name;
        std::string pasted;
        bool coloured;
    };
    const Case cases[] = {
        {"emoji", "\U0001F600", true},
        {"supplementary-plane Chinese", "\U00020BB7", false},
        {"no font has it", "\u0378", false},
        {"a tab before a bar", "\t|", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().setStringForKey("user_comment", "x" + c.pasted);
        harness().runScene(MyCollectInfoSence::createScene());
        const platform::Image image = feedbackPixels(page<MyCollectInfoSence>());
        const Ink ink = inkOf(image);
        // Each pasted character adds ink of its own, to the right of the "x".
        EXPECT_GT(ink.pixels, plain.pixels + 15);
        EXPECT_GT(ink.maxX, plain.maxX + 8);
        // More than 20 coloured pixels count as colour. The comparison works both ways: an emoji
        // drawn in plain text colour fails, and so does a Chinese character drawn with colour.
        EXPECT_EQ(colouredPixels(image) > 20, c.coloured);
    }
}

TEST_F(CollectInfoTest, TheListScrollsWithTheWheelALineANotchToItsEnd)
{
    // The two windows differ in shape as well as size (0.6 and 0.667 wide to high), so distances
    // that hold for just one layout would show. The page and its list are fetched again in each
    // round, after fresh.
    for (const platform::Size window : {platform::Size(480, 800), platform::Size(600, 900)}) {
        SCOPED_TRACE(window.width);
        fresh(window);
        store().setStringForKey("user_comment", "反馈");
        harness().runScene(MyCollectInfoSence::createScene());
        platform::ui::ListView* list = page<MyCollectInfoSence>()->listView();
        const float top = list->getInnerContainerPosition().y;
        // The farthest the list can scroll is the height of its content less the height of its
        // view.
        const float end = list->getInnerContainerSize().height - list->getContentSize().height;
        // The range has to be longer than two notches; otherwise the first notch could already be
        // stopped at the end, and a single line could not be told from a full scroll.
        ASSERT_GT(end, 2 * platform::ui::ScrollView::kWheelLine);

        // Over a row: a notch towards the user shows a line further down.
        harness().wheel(51.3f, 39, -1);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y - top, platform::ui::ScrollView::kWheelLine);
        // A hundred notches at once must stop at the end of the list and not run past it.
        harness().wheel(51.3f, 39, -100);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y - top, end);
        // Above the list (the heading) the wheel moves nothing.
        harness().wheel(50, 75, 100);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y - top, end);
        // The way back is limited in the same way and ends at the very position the list started
        // from.
        harness().wheel(51.3f, 39, 100);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, top);
        EXPECT_NE(page<MyCollectInfoSence>(), nullptr);
    }
}

}  // namespace
}  // namespace usercentretest
