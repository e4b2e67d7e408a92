// The six posts as the form server receives them: path, field order and the
// exact bytes of the body, and the stored texts each writes or empties.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "tests/usercentre/UserCentreFixture.h"
#include "usercentre/AccountUpdateSence.h"
#include "usercentre/AccountUpdateTsjbSence.h"
#include "usercentre/CheHuiYszcSence.h"
#include "usercentre/CommentSence.h"
#include "usercentre/DelAccountSence.h"
#include "usercentre/FormEncoding.h"
#include "usercentre/JubaoSence.h"

namespace usercentretest {
namespace {

using FormPostTest = UserCentreFixture;

TEST(FormEncodingTest, KeepsOnlyTheUnreservedBytesAndWritesSpacesAsPlus)
{
    struct Case {
        const char* text;
        const char* encoded;
    };
    // Letters, digits and "*-._" stay as they are. A space becomes "+", so a typed "+" has to
    // become "%2B" to remain distinct. "~" is encoded too, unlike in ordinary URL
    // percent-encoding. The work is done byte by byte: "好" is three UTF-8 bytes and gives three
    // escapes, and "\r\n" stays two separate bytes.
    const Case cases[] = {
        {"", ""},
        {"AZaz09*-._", "AZaz09*-._"},
        {"a b", "a+b"},
        {"a&b=c", "a%26b%3Dc"},
        {"100%+1", "100%25%2B1"},
        {"~!'()", "%7E%21%27%28%29"},
        {"line\nbreak\r\nend", "line%0Abreak%0D%0Aend"},
        {"好", "%E5%A5%BD"},
        {"/?#[]@", "%2F%3F%23%5B%5D%40"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formUrlEncode(c.text), c.encoded) << c.text;
    }
}

// The text-carrying pages, each with how to reach its boxes.
struct TextPage {
    const char* name;
    // A factory rather than a scene, because each round of the test needs a newly built page.
    std::function<platform::Scene*()> scene;
    const char* path;
    // Complaint pages send a fourth field, "contact", after the user id.
    bool hasContact;
    // The settings key under which the page stores the typed text. A page and its correction page
    // share one key, so a correction overwrites what was sent first.
    const char* commentKey;
};

const std::vector<TextPage>& textPages()
{
    static const std::vector<TextPage> pages = {
        {"feedback", &CommentSence::createScene, "/app/addComment.php", false, "user_comment"},
        {"complaint", &JubaoSence::createScene, "/app/addJubao.php", true, "user_jubao_content"},
        {"feedback correction", &AccountUpdateSence::createScene, "/app/accountUpdate.php", false, "user_comment"},
        {"complaint correction", &AccountUpdateTsjbSence::createScene, "/app/accountUpdateTsjb.php", true,
         "user_jubao_content"},
    };
    return pages;
}

TEST_F(FormPostTest, EveryTextPagePostsItsFieldsInOrderByteForByte)
{
    struct Text {
        const char* typed;
        const char* encoded;
    };
    // Each text holds characters that carry meaning in a form body, or several bytes per
    // character, so a missed or doubled encoding changes the body. For example the "%" in
    // "x=1%2+3" must come out as "%25".
    const Text texts[] = {
        {"a&b", "a%26b"},
        {"x=1%2+3", "x%3D1%252%2B3"},
        {"~*_-. end", "%7E*_-.+end"},
        {"第一行\n第二行", "%E7%AC%AC%E4%B8%80%E8%A1%8C%0A%E7%AC%AC%E4%BA%8C%E8%A1%8C"},
    };
    for (const TextPage& p : textPages()) {
        for (const Text& t : texts) {
            SCOPED_TRACE(std::string(p.name) + ": " + t.typed);
            // Starts each pairing of page and text from a clean state; the single request and the
            // single body expected below depend on it.
            fresh();
            harness().runScene(p.scene());
            FormPageSence* form = page<FormPageSence>();
            ASSERT_NE(form, nullptr);
            // Correction pages start from the stored text: clear it first.
            typeInto(form->contentBox(), "");
            // deleteBackward returns false once there is nothing left to delete, which ends the
            // loop. On the pages that start empty it ends at once.
            while (form->contentBox()->deleteBackward()) {
            }
            harness().typeText(t.typed);
            tapNode(form->okButton());
            settle();
            const std::vector<std::string> bodies = bodiesOn(p.path);
            ASSERT_EQ(bodies.size(), 1u);
            // The comparison is on the whole body, so field order and the spelling "packge" are
            // fixed by it. Renaming or reordering a field in the pages will fail here.
            std::string expected = std::string("packge=com.orvek.qumfen&comment=") + t.encoded + "&userid=" + kUserId;
            if (p.hasContact) {
                // The contact was left empty, but its field is still sent, with nothing after the
                // "=".
                expected += "&contact=";
            }
            EXPECT_EQ(bodies[0], expected);
            // The store gets the text as typed, not its encoded form. The "-" default tells a key
            // that was never written from one that holds an empty text.
            EXPECT_EQ(store().getStringForKey(p.commentKey, "-"), t.typed);
            // Counts requests on all paths, so a second post to another address would be noticed
            // too.
            EXPECT_EQ(server().requests().size(), 1u);
        }
    }
}

TEST_F(FormPostTest, CarriageReturnsTypedOnADesktopStillReachTheServerAsSent)
{
    // A stored text with "\r\n" (written by an earlier version, say) is sent again unchanged.
    store().setStringForKey("user_comment", "一\r\n二");
    harness().runScene(AccountUpdateSence::createScene());
    auto* form = page<FormPageSence>();
    // Typing one character and deleting it sends the stored text through the box's editing, yet
    // leaves it the same. The "\r" must survive that and arrive as %0D in front of %0A.
    typeInto(form->contentBox(), "!");
    form->contentBox()->deleteBackward();
    tapNode(form->okButton());
    settle();
    EXPECT_EQ(bodiesOn("/app/accountUpdate.php"),
              (std::vector<std::string>{
                  std::string("packge=com.orvek.qumfen&comment=%E4%B8%80%0D%0A%E4%BA%8C&userid=") + kUserId}));
}

TEST_F(FormPostTest, AFeedbackThatLooksLikeMoreFieldsArrivesAsOneComment)
{
    harness().runScene(CommentSence::createScene());
    auto* form = page<FormPageSence>();
    // If the "&" were sent as typed, the body would split into four pairs with two user ids.
    // Encoded as %26 it stays within the comment, and the split below gives three.
    typeInto(form->contentBox(), "x&userid=123");
    tapNode(form->okButton());
    settle();
    const std::vector<std::string> bodies = bodiesOn("/app/addComment.php");
    ASSERT_EQ(bodies.size(), 1u);
    std::vector<std::string> pairs;
    std::string rest = bodies[0];
    // Cuts the body at each "&" the way a form parser would. The piece after the last "&" has no
    // separator behind it and is added after the loop.
    for (std::size_t amp; (amp = rest.find('&')) != std::string::npos; rest = rest.substr(amp + 1)) {
        pairs.push_back(rest.substr(0, amp));
    }
    pairs.push_back(rest);
    EXPECT_EQ(pairs, (std::vector<std::string>{"packge=com.orvek.qumfen", "comment=x%26userid%3D123",
                                               std::string("userid=") + kUserId}));
}

TEST_F(FormPostTest, DeletionAndWithdrawalSendTheSameTwoFields)
{
    store().setStringForKey("user_comment", "旧的反馈");
    store().setStringForKey("user_jubao_content", "旧的举报");
    store().setStringForKey("user_jubao_contact", "13800000000");
    harness().runScene(DelAccountSence::createScene());
    harness().tap(30, 13);
    settle();
    EXPECT_EQ(page<DelAccountSence>()->dialog().look(), FormDialog::Look::Sent);
    // The "-" default is not returned, so the keys are still there and hold empty texts.
    for (const char* key : {"user_comment", "user_jubao_content", "user_jubao_contact"}) {
        EXPECT_EQ(store().getStringForKey(key, "-"), "") << key;
    }
    // The user id outlives the deletion, and the withdrawal further down sends the same id again.
    EXPECT_EQ(store().getStringForKey("user_id", ""), kUserId);

    // A new text is stored because the deletion has just emptied the old one; without it there
    // would be nothing to show that a withdrawal leaves texts alone.
    store().setStringForKey("user_comment", "新的反馈");
    harness().runScene(CheHuiYszcSence::createScene());
    harness().tap(25, 13);
    settle();
    const std::string expected = std::string("packge=com.orvek.qumfen&userid=") + kUserId;
    // Both pages post to the same path with the same body, so the server cannot tell a withdrawal
    // from a deletion by the request.
    EXPECT_EQ(bodiesOn("/app/delAccount.php"), (std::vector<std::string>{expected, expected}));
    EXPECT_EQ(store().getStringForKey("user_comment", ""), "新的反馈");
}

TEST_F(FormPostTest, ComplaintCorrectionCarriesALongStoredContactUnchanged)
{
    // Contains "@", a space and Chinese characters, so the contact has to go through the same
    // encoding as the comment.
    const std::string contact = "parent.of.a.child@example-school.edu.cn 电话 010-12345678";
    store().setStringForKey("user_jubao_content", "举报内容");
    store().setStringForKey("user_jubao_contact", contact);
    harness().runScene(AccountUpdateTsjbSence::createScene());
    auto* form = page<FormPageSence>();
    EXPECT_EQ(form->contactBox()->getText(), contact);
    // The box is hidden but still holds the stored contact, and its text goes out with the post.
    // Dropping the box because it is not visible would lose the contact.
    EXPECT_FALSE(form->contactBox()->isVisible());
    // The page starts with the stored complaint and typing adds to its end, so the body carries
    // both parts joined.
    typeInto(form->contentBox(), "，补充");
    tapNode(form->okButton());
    settle();
    EXPECT_EQ(bodiesOn("/app/accountUpdateTsjb.php"),
              (std::vector<std::string>{bodyOf("举报内容，补充", true, contact)}));
    EXPECT_EQ(store().getStringForKey("user_jubao_contact", ""), contact);
}

}  // namespace
}  // namespace usercentretest
