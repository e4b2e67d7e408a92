/*
 * Walks through the user centre with simulated taps, typing and back keys, taking screenshots and
 * stopping with an exception at the first unexpected page or dialog. After each scene change
 * arrive() waits and checks the page type; after each post waitForAnswers() lets the server reply
 * before the dialog is inspected. Tap positions are window percentages that have to match the
 * layout of the pages, so moving a button there means changing the tap here. The steps depend on
 * one another, each starting from the page the last one reached.
 */
#include "usercentre/UserCentreTour.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/desktop/Tour.h"
#include "platform/director/Director.h"
#include "platform/services/HttpClient.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Settings.h"
#include "shell/MenuSence.h"
#include "usercentre/AccountUpdateSence.h"
#include "usercentre/CheHuiYszcSence.h"
#include "usercentre/CommentSence.h"
#include "usercentre/DelAccountSence.h"
#include "usercentre/JubaoSence.h"
#include "usercentre/MyCollectInfoSence.h"
#include "usercentre/MySence.h"
#include "usercentre/XinXiGengZhengSence.h"

namespace {

// Waits out a 1 s transition and checks that page T shows.
template <class T>
T* arrive(platform::TourDriver& tour, const char* what)
{
    // The extra 0.2 s beyond the transition leaves the new page as the one shown when it is looked
    // up.
    tour.step(1.2);
    T* page = shownTourLayer<T>(tour);
    // Null means another page is showing; throwing here keeps later taps from landing on the wrong
    // page.
    if (!page) {
        throw std::runtime_error(std::string("the tour did not reach ") + what);
    }
    return page;
}

// Steps frames until every post has its answer (the loopback server answers in wall time).
void waitForAnswers(platform::TourDriver& tour)
{
    // Gives up after 400 rounds, which is 10 s of stepped time and at least 2 s of sleeping.
    // Running out does not throw; the callers notice it from the dialog's look.
    for (int i = 0; i < 400 && platform::HttpClient::getInstance()->getPendingCount() > 0; ++i) {
        tour.step(0.025);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    tour.step(0.1);
}

// Taps the send button at (30 %, y %), waits for the server and shoots the confirmation.
void sendAndConfirm(platform::TourDriver& tour, const FormDialog& dialog, float okY, const char* sentStep)
{
    tour.tap(30, okY);
    waitForAnswers(tour);
    // A refused post and a wait that ran out both end here, since anything but the sent look
    // counts as failure.
    if (dialog.look() != FormDialog::Look::Sent) {
        throw std::runtime_error(std::string("the form server did not confirm at ") + sentStep);
    }
    tour.screenshot(sentStep);
}

// Focuses the content box at (50 %, y %), types, taps OK at (30 %, okY %) and waits for the confirmation.
void typeAndSend(platform::TourDriver& tour, const FormDialog& dialog, float boxY, const std::string& text, float okY,
                 const char* typedStep, const char* sentStep)
{
    // Tapped near the box's right edge, so that the caret lands after any stored text.
    tour.tap(85, boxY);
    tour.typeText(text);
    tour.step(0.1);
    tour.screenshot(typedStep);
    sendAndConfirm(tour, dialog, okY, sentStep);
}

}  // namespace

void runUserCentreTour(platform::TourDriver& tour)
{
    // Starts from a new menu, whatever scene was running before.
    platform::Director::getInstance()->replaceScene(MenuSence::createScene());
    tour.step(0.5);
    tour.screenshot("uc-menu");

    tour.tap(91, 52);
    arrive<MySence>(tour, "the personal page");
    tour.screenshot("uc-personal-page");

    // Matches the feedback button, placed at y 80 in the personal page's button table; the later
    // taps at 60, 50, 70 and 20 follow the same table.
    tour.tap(50, 80);
    // The page pointer is used only until the tour leaves the page, as the scene change may free
    // it.
    CommentSence* feedback = arrive<CommentSence>(tour, "the feedback page");
    tour.screenshot("uc-feedback");
    typeAndSend(tour, feedback->dialog(), 55, "希望多一些动物的字卡，谢谢！", 37, "uc-feedback-typed",
                "uc-feedback-confirmed");
    // Closes the confirmation and leaves the form; the same spot serves the correction, complaint
    // and deletion dialogs.
    tour.tap(50, 40);
    arrive<MySence>(tour, "the personal page after the feedback");

    tour.tap(50, 60);
    arrive<XinXiGengZhengSence>(tour, "the correction chooser");
    tour.screenshot("uc-correction-chooser");
    tour.tap(50, 55);
    AccountUpdateSence* correction = arrive<AccountUpdateSence>(tour, "the feedback correction");
    tour.screenshot("uc-feedback-correction");
    typeAndSend(tour, correction->dialog(), 42, "还想要植物的字卡。", 10, "uc-correction-typed",
                "uc-correction-confirmed");
    tour.tap(50, 40);
    arrive<XinXiGengZhengSence>(tour, "the correction chooser again");
    // Uses the back key rather than the back picture, so this step covers the key route to
    // keyback().
    tour.back();
    arrive<MySence>(tour, "the personal page after the correction");

    // Visited after the feedback and its correction were confirmed, so the list has a stored
    // feedback to show.
    tour.tap(50, 50);
    arrive<MyCollectInfoSence>(tour, "the collected-information list");
    tour.screenshot("uc-collected-information");
    tour.back();
    arrive<MySence>(tour, "the personal page after the list");
    tour.back();
    arrive<MenuSence>(tour, "the main menu");

    tour.tap(9, 40);
    JubaoSence* complaint = arrive<JubaoSence>(tour, "the complaint page");
    tour.screenshot("uc-complaint");
    typeAndSend(tour, complaint->dialog(), 46, "有一张字卡的读音不对。", 25, "uc-complaint-typed",
                "uc-complaint-confirmed");
    tour.tap(50, 40);
    arrive<MenuSence>(tour, "the main menu after the complaint");

    // The complaint page leads back to the main menu, so the personal page has to be entered
    // again.
    tour.tap(91, 52);
    arrive<MySence>(tour, "the personal page before the deletion");
    tour.tap(50, 70);
    DelAccountSence* deletion = arrive<DelAccountSence>(tour, "the information-deletion page");
    tour.screenshot("uc-deletion");
    // This page is sent without typing, so the typing helper is skipped.
    sendAndConfirm(tour, deletion->dialog(), 13, "uc-deletion-confirmed");
    tour.tap(50, 40);
    arrive<MySence>(tour, "the personal page after the deletion");

    tour.tap(50, 20);
    CheHuiYszcSence* withdrawal = arrive<CheHuiYszcSence>(tour, "the consent-withdrawal page");
    tour.screenshot("uc-withdrawal");
    // The first withdrawal post goes where the loopback server answers 404, as an unreachable server fails.
    platform::Settings* settings = platform::Settings::getInstance();
    const std::string formServer = settings->getFormServerBaseUrl();
    // The post's path is appended to this setting, so the suffix sends the withdrawal to an
    // unknown path while the server stays reachable.
    settings->setFormServerBaseUrl(formServer + "/unserved");
    tour.tap(25, 13);
    waitForAnswers(tour);
    // Put back only after the answer is in, and before the check that may throw, so a failed tour
    // does not leave the altered setting behind.
    settings->setFormServerBaseUrl(formServer);
    // Both must hold: the dialog reports the failure, and the consent flag is already stored as
    // false. The default of true makes a missing flag count as consent still given, so it fails
    // the check too.
    if (withdrawal->dialog().look() != FormDialog::Look::Failed ||
        platform::KeyValueStore::getInstance()->getBoolForKey("isUserAgreeYszc", true)) {
        throw std::runtime_error("the tour did not reach the failed withdrawal's dialog");
    }
    tour.screenshot("uc-withdrawal-failed");
    // Taps the failed dialog to send again; with the setting restored, this post has to end in the
    // sent look.
    tour.tap(30, 41);
    waitForAnswers(tour);
    if (withdrawal->dialog().look() != FormDialog::Look::Sent) {
        throw std::runtime_error("the tour did not reach the withdrawal's dialog");
    }
    tour.screenshot("uc-withdrawal-dialog");
}
