// What the pages show and store for each fate of a post: answered 200,
// answered 500, never answered, server stopped; and an answer that comes
// after the page was left.

#include <string>

#include "platform/scene/Label.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/HttpClient.h"
#include "shell/MenuSence.h"
#include "tests/usercentre/UserCentreFixture.h"
#include "usercentre/AccountUpdateSence.h"
#include "usercentre/CommentSence.h"
#include "usercentre/DelAccountSence.h"
#include "usercentre/JubaoSence.h"
#include "usercentre/MySence.h"

namespace usercentretest {
namespace {

using PostOutcomeTest = UserCentreFixture;

enum class Fate { Answers200, Answers500, NeverAnswers, Stopped };

struct FateCase {
    const char* name;
    Fate fate;
    // Means taken with a 200, not merely received: a 500 counts as not reached, because the pages
    // treat it as a failure too.
    bool reached;
};

const FateCase kFates[] = {
    {"200", Fate::Answers200, true},
    {"500", Fate::Answers500, false},
    {"never answers", Fate::NeverAnswers, false},
    {"stopped", Fate::Stopped, false},
};

// Sets only what differs for the fate, so call it after fresh() and before the tap that sends. The
// 200 case changes nothing and relies on a server that answers by default.
void arrange(testsupport::FormServer& server, Fate fate)
{
    switch (fate) {
    case Fate::Answers200:
        break;
    case Fate::Answers500:
        server.setFailing(true);
        break;
    case Fate::NeverAnswers:
        // The server holds the answer longer than the client waits for it.
        server.setDelay(30);
        // With 0.5 against 30 the client gives up first, so settle() gets its failure soon instead
        // of waiting out the delay.
        platform::HttpClient::getInstance()->setTimeoutForRead(0.5);
        break;
    case Fate::Stopped:
        server.stop();
        break;
    }
}

TEST_F(PostOutcomeTest, FeedbackIsStoredAndConfirmedOnlyWhenTheServerTookIt)
{
    for (const FateCase& c : kFates) {
        SCOPED_TRACE(c.name);
        fresh();
        // An older text is in place first, so a post that wrongly overwrites or empties the store
        // shows up as clearly as one that stores nothing.
        store().setStringForKey("user_comment", "上一次的反馈");
        arrange(server(), c.fate);
        harness().runScene(CommentSence::createScene());
        // Looked up as FormPageSence, the type through which these tests also drive the complaint
        // and correction pages.
        auto* form = page<FormPageSence>();
        typeInto(form->contentBox(), "这次的反馈");
        tapNode(form->okButton());
        // On its way: the boxes and OK are held, nothing is stored yet.
        EXPECT_EQ(form->dialog().look(), FormDialog::Look::Sending);
        EXPECT_FALSE(form->okButton()->isEnabled());
        EXPECT_FALSE(form->contentBox()->isEnabled());
        EXPECT_EQ(store().getStringForKey("user_comment", ""), "上一次的反馈");
        settle();
        EXPECT_EQ(form->dialog().look(), c.reached ? FormDialog::Look::Sent : FormDialog::Look::Failed);
        EXPECT_EQ(store().getStringForKey("user_comment", ""), c.reached ? "这次的反馈" : "上一次的反馈");
        // The rest of the round is about recovering from a failure, which the 200 case never
        // shows.
        if (c.reached) {
            continue;
        }
        // The failure's button gives the page back; sending again works once the server answers.
        harness().tap(50, 40);
        EXPECT_EQ(form->dialog().look(), FormDialog::Look::Hidden);
        EXPECT_TRUE(form->okButton()->isEnabled());
        EXPECT_TRUE(form->contentBox()->isEnabled());
        // The typed text outlives the failure, so the second tap on OK below sends it without
        // typing again.
        EXPECT_EQ(form->contentBox()->getText(), "这次的反馈");
        // Nothing in this round starts the server again, so a second try could not succeed.
        if (c.fate == Fate::Stopped) {
            continue;
        }
        // All three settings are put back whichever fate came before: the 500 round needs the
        // first, the unanswered round the other two.
        server().setFailing(false);
        server().setDelay(0);
        platform::HttpClient::getInstance()->setTimeoutForRead(30);
        tapNode(form->okButton());
        settle();
        EXPECT_EQ(form->dialog().look(), FormDialog::Look::Sent);
        EXPECT_EQ(store().getStringForKey("user_comment", ""), "这次的反馈");
    }
}

TEST_F(PostOutcomeTest, AFailureSaysOnlyThatThePostMayNotHaveReachedTheServer)
{
    for (const FateCase& c : kFates) {
        if (c.reached) {
            continue;
        }
        SCOPED_TRACE(c.name);
        fresh();
        // The wording checked below comes from this table, so it is loaded in each round, after
        // fresh() and before the page is created.
        ASSERT_TRUE(platform::ConfigTable::getInstance()->loadConfigFile("strings.plist"));
        arrange(server(), c.fate);
        harness().runScene(CommentSence::createScene());
        auto* form = page<FormPageSence>();
        typeInto(form->contentBox(), "反馈");
        tapNode(form->okButton());
        settle();
        ASSERT_EQ(form->dialog().look(), FormDialog::Look::Failed);
        // After a 500 or an answer that never came the server may well hold the post.
        const auto labels = harness().findNodes<platform::Label>(harness().findByName("dialogFailed"));
        // Stops the test before front(), which is undefined on an empty vector.
        ASSERT_FALSE(labels.empty());
        EXPECT_NE(labels.front()->getString().find("可能没有送到服务器"), std::string::npos)
            << labels.front()->getString();
    }
}

// Runs the complaint page and then the deletion page under one fate. With 200 the content goes
// from "旧举报" to "新举报" and then to ""; with the other fates it stays "旧举报" through both pages.
TEST_F(PostOutcomeTest, ComplaintAndDeletionChangeTheStoredTextsOnlyAfterSuccess)
{
    for (const FateCase& c : kFates) {
        SCOPED_TRACE(c.name);
        fresh();
        store().setStringForKey("user_comment", "反馈");
        store().setStringForKey("user_jubao_content", "旧举报");
        store().setStringForKey("user_jubao_contact", "旧联系方式");
        arrange(server(), c.fate);
        harness().runScene(JubaoSence::createScene());
        auto* form = page<FormPageSence>();
        typeInto(form->contentBox(), "新举报");
        tapNode(form->okButton());
        settle();
        EXPECT_EQ(store().getStringForKey("user_jubao_content", ""), c.reached ? "新举报" : "旧举报");
        // The contact box was left empty, so a taken complaint overwrites the old contact with
        // empty text. The default "-" tells that stored empty text from a missing key.
        EXPECT_EQ(store().getStringForKey("user_jubao_contact", "-"), c.reached ? "" : "旧联系方式");

        // The fate arranged above still holds, so the deletion is answered the same way as the
        // complaint.
        harness().runScene(DelAccountSence::createScene());
        harness().tap(30, 13);
        settle();
        auto* deletion = page<DelAccountSence>();
        EXPECT_EQ(deletion->dialog().look(), c.reached ? FormDialog::Look::Sent : FormDialog::Look::Failed);
        EXPECT_EQ(store().getStringForKey("user_comment", ""), c.reached ? "" : "反馈");
        EXPECT_EQ(store().getStringForKey("user_jubao_content", ""), c.reached ? "" : "旧举报");
        // The user id must survive a successful deletion as well as a failed one.
        EXPECT_EQ(store().getStringForKey("user_id", ""), kUserId);
    }
}

TEST_F(PostOutcomeTest, AnAnswerAfterThePageWasLeftStoresTheTextAndTouchesNoPage)
{
    server().setDelay(0.5);
    harness().runScene(CommentSence::createScene());
    auto* form = page<FormPageSence>();
    typeInto(form->contentBox(), "离开后才回复");
    tapNode(form->okButton());
    // The post has to be at the server before the page is left; otherwise the test would not show
    // what happens to a request already under way.
    ASSERT_TRUE(server().waitForRequests(1));
    harness().back();
    // Longer than the 1 s transition, so the comment page is gone when the checks below look for
    // it.
    harness().step(1.2);
    harness().frames(2);
    ASSERT_NE(page<MySence>(), nullptr);
    EXPECT_TRUE(harness().findNodes<CommentSence>().empty());
    // Delivers what is still outstanding with no CommentSence left, so storing the text must not
    // depend on the page.
    settle();
    EXPECT_EQ(store().getStringForKey("user_comment", ""), "离开后才回复");
    EXPECT_NE(page<MySence>(), nullptr);
}

// Sends a feedback, a feedback correction, a complaint or the information deletion from its page.
enum class Post { Feedback, Correction, Complaint, Deletion };

struct LateCase {
    const char* name;
    Post first;
    // Null for a deletion, which types nothing: send() returns before it would use the text.
    const char* firstText;
    Post second;
    const char* secondText;
    // The second post is answered 500 instead of 200.
    bool secondFails;
    // The texts expected in the store once both answers are in, whichever post they came from.
    const char* comment;
    const char* complaint;
};

// A late success may write a text only if no later post that was also taken has changed it. In the
// first case the deletion is applied while the feedback waits, so the feedback's 200 must not
// bring "新的反馈" back. When the correction "DDD" fails instead, it changed nothing, and the late 200
// stores "CCC".
TEST_F(PostOutcomeTest, ALateAnswerWritesTheTextsNoLaterTakenPostTouched)
{
    // The first post is answered 200 only after the second one was answered (and, when taken, applied).
    const LateCase cases[] = {
        {"feedback, then deletion", Post::Feedback, "新的反馈", Post::Deletion, nullptr, false, "", ""},
        {"deletion, then feedback", Post::Deletion, nullptr, Post::Feedback, "新的反馈", false, "新的反馈", ""},
        {"feedback, then complaint", Post::Feedback, "新的反馈", Post::Complaint, "新的举报", false, "新的反馈",
         "新的举报"},
        {"complaint, then feedback", Post::Complaint, "新的举报", Post::Feedback, "新的反馈", false, "新的反馈",
         "新的举报"},
        {"feedback, then correction", Post::Feedback, "CCC", Post::Correction, "DDD", false, "DDD", "旧举报"},
        // The server holds the first post and not the second: the device keeps what the server holds.
        {"feedback, then failing correction", Post::Feedback, "CCC", Post::Correction, "DDD", true, "CCC", "旧举报"},
        {"feedback, then failing deletion", Post::Feedback, "新的反馈", Post::Deletion, nullptr, true, "新的反馈",
         "旧举报"},
        {"deletion, then failing complaint", Post::Deletion, nullptr, Post::Complaint, "新的举报", true, "", ""},
    };
    // Deletion is the last branch without a test of its own, so a value added to Post needs its
    // own branch here and in send().
    const auto pathOf = [](Post post) {
        return post == Post::Feedback     ? "/app/addComment.php"
               : post == Post::Correction ? "/app/accountUpdate.php"
               : post == Post::Complaint  ? "/app/addJubao.php"
                                          : "/app/delAccount.php";
    };
    for (const LateCase& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        store().setStringForKey("user_comment", "旧反馈");
        store().setStringForKey("user_jubao_content", "旧举报");
        const auto send = [this](Post post, const char* typed) {
            if (post == Post::Deletion) {
                harness().runScene(DelAccountSence::createScene());
                harness().tap(30, 13);
                return;
            }
            harness().runScene(post == Post::Feedback     ? CommentSence::createScene()
                               : post == Post::Correction ? AccountUpdateSence::createScene()
                                                          : JubaoSence::createScene());
            auto* form = page<FormPageSence>();
            // The correction page starts from the stored text: clear it first.
            typeInto(form->contentBox(), "");
            // Deletes until deleteBackward() returns false. Without this the typed text would be
            // added to what the correction page already shows, and "DDD" would not be sent alone.
            while (form->contentBox()->deleteBackward()) {
            }
            // Goes to the box that the typeInto() call with empty text has focused.
            harness().typeText(typed);
            tapNode(form->okButton());
        };
        // Stalling works by path, so the two posts of a case must go to different paths, or the
        // second would be held as well.
        server().stallPath(pathOf(c.first));
        send(c.first, c.firstText);
        // Fixes the order of arrival: the second post is not sent until the first is at the
        // server.
        ASSERT_TRUE(server().waitForRequests(1));
        server().setFailing(c.secondFails);
        send(c.second, c.secondText);
        // One request stays pending because the first is stalled; settle() would wait for that one
        // too.
        settleUntilPending(1);
        // Must come before the release, since the first post is to be answered 200 even when the
        // second was refused.
        server().setFailing(false);
        server().releasePath(pathOf(c.first));
        settle();
        ASSERT_EQ(server().requests().size(), 2u);
        EXPECT_EQ(server().requests()[0].path, pathOf(c.first));
        // With "-" as the default, an expected "" means the key is present and holds empty text.
        EXPECT_EQ(store().getStringForKey("user_comment", "-"), c.comment);
        EXPECT_EQ(store().getStringForKey("user_jubao_content", "-"), c.complaint);
    }
}

}  // namespace
}  // namespace usercentretest
