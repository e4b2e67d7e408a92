// The two consent dialogs of the main menu, the start decision and the
// consent state: what is stored and what the host activity is told.

#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/HostBridge.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Settings.h"
#include "shell/MenuSence.h"

using namespace platform;

// Builds two dialogs as groups of nodes, acts on taps in them, and turns the outcome into stored
// keys and a call to the host. At start, startDecision reads the store and picks the base-mode
// notice, the age question or no dialog. Agreeing in either dialog does not store consent by
// itself: it leaves base mode and starts the parental fetch, whose outcome decides whether
// recordConsent runs. Refusing in the first dialog opens the second. The main screen's two side
// buttons must exist first, because setIsBaseMode and startDecision change their visibility.
void MenuSence::buildFirstYszc()
{
    TextureCache* cache = TextureCache::getInstance();
    const int z = MenuDialog::kZ;
    const Color3B& text = MenuDialog::kTextColour;
    const Color3B& link = MenuDialog::kLinkColour;
    std::vector<Node*>& first = firstYszc.nodes;
    addDialogBackdrop(firstYszc, 50, 40, 0.75f, 0.5f, "firstYszcPanel");
    addLabel(first, "yszc_yyxy_title", 60, text, 50, 62, z);
    addLabel(first, "yszc_yyxy_content", 38, text, 51, 41, z, Size(690, 500));
    addLabel(first, "yszc_yyxy_dianjichakan", 38, text, 25, 33, z);
    // The links are labels of their own within the sentence, so touchFirstYszc can test each one
    // for a hit. Their x positions are set by hand and belong together with the neighbouring
    // texts.
    yszcLink = addLabel(first, "yszc_title", 38, link, 44, 33, z);
    addLabel(first, "yszc_yyxy_ji", 38, text, 56, 33, z);
    yhxyLink = addLabel(first, "yhxy_title", 38, link, 68, 33, z);
    addLabel(first, "yszc_yyxy_dianjichakan", 38, text, 25, 27, z);
    etyszcLink = addLabel(first, "etyszc_title", 38, link, 48, 27, z);
    firstDisagreeBtn = addSprite(first, cache->getTextureForKey("yszc_btn_cancel.png"), 32, 18, 0.5f, 0.5f, z);
    firstAgreeBtn = addSprite(first, cache->getTextureForKey("yszc_btn_ok.png"), 68, 18, 0.5f, 0.5f, z);
    hideFirstStartYszcAndYhxy();
}

void MenuSence::buildSecondYszc()
{
    TextureCache* cache = TextureCache::getInstance();
    const int z = MenuDialog::kZ;
    std::vector<Node*>& second = secondYszc.nodes;
    addDialogBackdrop(secondYszc, 49.5f, 40, 0.9f, 0.35f, "secondYszcPanel");
    addLabel(second, "second_yszc_yhxy_title", 60, MenuDialog::kTextColour, 50, 53, z);
    addLabel(second, "second_yszc_yyxy_content", 38, MenuDialog::kTextColour, 51, 40, z, MenuDialog::kWideBox);
    secondExitBtn = addSprite(second, cache->getTextureForKey("yszc_btn_second_exit.png"), 22, 27, 0.6f, 0.6f, z);
    secondBaseBtn = addSprite(second, cache->getTextureForKey("yszc_btn_second_base.png"), 50, 27, 0.6f, 0.6f, z);
    secondAgreeBtn = addSprite(second, cache->getTextureForKey("yszc_btn_second_ok.png"), 78, 27, 0.6f, 0.6f, z);
    // Hiding comes last, because setShown has to reach the complete group of nodes.
    hideSecondStartYszcAndYhxy();
}

void MenuSence::showFirstStartYszcAndYhxy()
{
    firstYszc.setShown(true);
}

void MenuSence::hideFirstStartYszcAndYhxy()
{
    firstYszc.setShown(false);
}

void MenuSence::showSecondStartYszcAndYhxy()
{
    secondYszc.setShown(true);
}

void MenuSence::hideSecondStartYszcAndYhxy()
{
    secondYszc.setShown(false);
}

void MenuSence::touchFirstYszc(const Vec2& p)
{
    if (hit(firstAgreeBtn, p, true)) {
        playClick();
        hideFirstStartYszcAndYhxy();
        setIsBaseMode(false);
        showParentVerifyByNetSet();
    } else if (hit(firstDisagreeBtn, p, true)) {
        playClick();
        hideFirstStartYszcAndYhxy();
        // Nothing is stored on this first refusal; the second dialog's choice decides.
        showSecondStartYszcAndYhxy();
    } else if (hit(yszcLink, p, true)) {
        playClick();
        openPolicyPage("/html/yszc/yszc_velomira_v10_2.html");
    } else if (hit(yhxyLink, p, true)) {
        playClick();
        openPolicyPage("/html/yhxy/yhxy_velomira.html");
    } else if (hit(etyszcLink, p, true)) {
        playClickIfSoundOn();
        openPolicyPage("/html/yszc/etyszc_velomira.html");
    }
}

void MenuSence::touchSecondYszc(const Vec2& p)
{
    if (hit(secondAgreeBtn, p, true)) {
        playClick();
        hideSecondStartYszcAndYhxy();
        setIsBaseMode(false);
        showParentVerifyByNetSet();
    } else if (hit(secondBaseBtn, p, true)) {
        playClick();
        hideSecondStartYszcAndYhxy();
        // Choosing base mode also raises the notice counter, for example from 0 to 1, so a menu
        // rebuilt in the same run does not open the base-mode notice.
        setIsBaseMode(true);
        callAndroid(false);
        setUserAgreeYszc(false);
    } else if (hit(secondExitBtn, p, true)) {
        playClick();
        hideSecondStartYszcAndYhxy();
        // Base mode is cleared as well, so with no use count stored the next start reaches the age
        // question again.
        setIsBaseMode(false);
        callAndroid(false);
        setUserAgreeYszc(false);
        doDelayExit();
    }
}

void MenuSence::startDecision()
{
    KeyValueStore* store = KeyValueStore::getInstance();
    if (store->getBoolForKey("isBaseMode", false)) {
        myBtn->setVisible(false);
        jubaoBtn->setVisible(false);
        // The counter rises even when the notice stays closed. The first base-mode menu sees 0 and
        // shows it; the next sees 1 and does not.
        if (baseModeConfirmShowdCount++ == 0) {
            showBaseModeConfirm();
        }
        return;
    }
    // A positive use count is taken as consent. It is reset to 0 so that this happens once, and
    // the check below then reads the consent just stored and opens no dialog.
    if (store->getIntegerForKey("appUseTime_new", 0) > 0) {
        store->setIntegerForKey("appUseTime_new", 0);
        recordConsent();
    }
    if (!isUserAgreeYszc()) {
        showAge14Confirm();
    }
}

void MenuSence::setIsBaseMode(bool on)
{
    KeyValueStore::getInstance()->setBoolForKey("isBaseMode", on);
    myBtn->setVisible(!on);
    jubaoBtn->setVisible(!on);
    if (on) {
        ++baseModeConfirmShowdCount;
    }
}

void MenuSence::setUserAgreeYszc(bool agree)
{
    KeyValueStore::getInstance()->setBoolForKey("isUserAgreeYszc", agree);
}

bool MenuSence::isUserAgreeYszc() const
{
    return KeyValueStore::getInstance()->getBoolForKey("isUserAgreeYszc", false);
}

void MenuSence::callAndroid(bool agree)
{
    HostBridge* bridge = HostBridge::getInstance();
    const std::string& activityClass = Settings::getInstance()->getHostActivityClassPath();
    HostMethodInfo getter;
    HostObject activity;
    // The activity instance comes from a static getter. If that lookup fails, activity stays empty
    // and the check below skips the call.
    if (bridge->getStaticMethodInfo(getter, activityClass, "rtnActivity", "()Ljava/lang/Object;")) {
        activity = bridge->callStaticObjectMethod(getter);
    }
    HostMethodInfo method;
    if (bridge->getMethodInfo(method, activityClass, "isUserAgreeYszc", "(Z)V") && !activity.isNull()) {
        bridge->callVoidMethod(activity, method, agree);
    }
}

void MenuSence::accordAppUseTimeShowYszc()
{
    KeyValueStore* store = KeyValueStore::getInstance();
    const int uses = store->getIntegerForKey("appUseTime_new", 0);
    // The raised count is stored before the dialog opens. With 0 stored, 1 is written and the
    // dialog shows; with 1 stored, 2 is written and nothing opens.
    store->setIntegerForKey("appUseTime_new", uses + 1);
    if (uses == 0) {
        showFirstStartYszcAndYhxy();
    }
}
