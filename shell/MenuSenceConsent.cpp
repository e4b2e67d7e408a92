// The consent, age and base-mode dialogs of the main menu, the start decision
// and telling the host activity the consent state.

#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/HostBridge.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "shell/GameUtil.h"
#include "shell/MenuSence.h"
#include "shell/SenceEffects.h"

using namespace platform;

// Each dialog's panel carries a name, so that tests and tours can see which dialog is up.
namespace {

// Above the menu's own nodes, which use -1, 0 and 1. All nodes of a dialog share this value, so
// within a dialog the order of adding decides what lies on top.
const int kDialogZ = 5;
const Color3B kBlack{0, 0, 0};
const Color3B kLinkBlue{0, 0, 255};
// Given at double size, since addLabel halves its labels: 800 by 200 counts as 400 by 100 before
// window scaling.
const Size kWideBox{800, 200};
// The base-mode notice's panel is narrower than the other dialogs': its text
// box is kept inside it, centred on it.
const Size kBaseModeBox{760, 200};

}  // namespace

// Makes one answer button for the age or the parent dialog. age14 picks the handler and the tag
// tells that handler which answer was tapped. The listener is called for the other touch phases as
// well; they are passed on with ended false, and the handlers ignore them.
Node* MenuSence::addButtonWidget(std::vector<Node*>& group, const char* titleKey, float x, float y, int tag,
                                 bool age14)
{
    ui::Button* button = ui::Button::create("my_btn_bg.png", "", "");
    button->setTitleText(config->getValue(titleKey, Value()).asString());
    button->setTitleFontSize(46);
    SenceEffects::placeAt(button, x, y);
    SenceEffects::scaleBy(button, 0.4f, 0.4f);
    button->setTag(tag);
    button->addTouchEventListener([this, age14](Ref* sender, ui::Widget::TouchEventType type) {
        const bool ended = type == ui::Widget::TouchEventType::ENDED;
        if (age14) {
            onAge14ButtonClicked(sender, ended);
        } else {
            onParentButtonClicked(sender, ended);
        }
    });
    addChild(button, kDialogZ);
    group.push_back(button);
    return button;
}

// Creates all five dialogs once, hidden, and the show and hide methods later only switch their
// visibility. In each group the dimming picture comes first, then the panel, then texts and
// buttons, because equal z values are drawn in the order of adding. Nodes that react to taps are
// also kept in members for the hit tests in onTouchBegan.
void MenuSence::buildDialogs()
{
    TextureCache* cache = TextureCache::getInstance();
    Texture* dim = cache->getTextureForKey("yszc_blackbg.png");
    Texture* panel = cache->getTextureForKey("yszc_bg.png");

    std::vector<Node*>& first = firstYszcNodes;
    addSprite(first, dim, 50, 50, 1, 1, kDialogZ);
    addSprite(first, panel, 50, 40, 0.75f, 0.5f, kDialogZ)->setName("firstYszcPanel");
    addLabel(first, "yszc_yyxy_title", 60, kBlack, 50, 62, kDialogZ);
    addLabel(first, "yszc_yyxy_content", 38, kBlack, 51, 41, kDialogZ, Size(690, 500));
    addLabel(first, "yszc_yyxy_dianjichakan", 38, kBlack, 25, 33, kDialogZ);
    // Links are ordinary labels in blue. Keeping the pointer is what makes them tappable, while
    // the black texts beside them are not stored.
    yszcLink = addLabel(first, "yszc_title", 38, kLinkBlue, 44, 33, kDialogZ);
    addLabel(first, "yszc_yyxy_ji", 38, kBlack, 56, 33, kDialogZ);
    yhxyLink = addLabel(first, "yhxy_title", 38, kLinkBlue, 68, 33, kDialogZ);
    addLabel(first, "yszc_yyxy_dianjichakan", 38, kBlack, 25, 27, kDialogZ);
    etyszcLink = addLabel(first, "etyszc_title", 38, kLinkBlue, 48, 27, kDialogZ);
    firstDisagreeBtn = addSprite(first, cache->getTextureForKey("yszc_btn_cancel.png"), 32, 18, 0.5f, 0.5f, kDialogZ);
    firstAgreeBtn = addSprite(first, cache->getTextureForKey("yszc_btn_ok.png"), 68, 18, 0.5f, 0.5f, kDialogZ);

    std::vector<Node*>& second = secondYszcNodes;
    addSprite(second, dim, 50, 50, 1, 1, kDialogZ);
    addSprite(second, panel, 49.5f, 40, 0.9f, 0.35f, kDialogZ)->setName("secondYszcPanel");
    addLabel(second, "second_yszc_yhxy_title", 60, kBlack, 50, 53, kDialogZ);
    addLabel(second, "second_yszc_yyxy_content", 38, kBlack, 51, 40, kDialogZ, kWideBox);
    secondExitBtn = addSprite(second, cache->getTextureForKey("yszc_btn_second_exit.png"), 22, 27, 0.6f, 0.6f,
                              kDialogZ);
    secondBaseBtn = addSprite(second, cache->getTextureForKey("yszc_btn_second_base.png"), 50, 27, 0.6f, 0.6f,
                              kDialogZ);
    secondAgreeBtn = addSprite(second, cache->getTextureForKey("yszc_btn_second_ok.png"), 78, 27, 0.6f, 0.6f,
                               kDialogZ);

    std::vector<Node*>& base = baseModeNodes;
    addSprite(base, dim, 50, 50, 1, 1, kDialogZ);
    addSprite(base, panel, 49.5f, 40, 0.85f, 0.18f, kDialogZ)->setName("baseModePanel");
    addLabel(base, "basemode_content", 38, kBlack, 49.5f, 40, kDialogZ, kBaseModeBox)->setName("baseModeText");
    baseUseBtn = addSprite(base, cache->addImage("yszc_base_use.png"), 30, 35, 0.6f, 0.6f, kDialogZ);
    baseShowPolicyBtn = addSprite(base, cache->addImage("yszc_base_showprivce.png"), 70, 35, 0.6f, 0.6f, kDialogZ);

    std::vector<Node*>& age = age14Nodes;
    addSprite(age, dim, 50, 50, 1, 1, kDialogZ);
    addSprite(age, panel, 50, 40, 0.85f, 0.3f, kDialogZ)->setName("age14Panel");
    addLabel(age, "confirm_age14_title", 60, kBlack, 50, 52, kDialogZ);
    addLabel(age, "confirm_age14_content", 38, kBlack, 50, 40, kDialogZ, kWideBox);
    // Tag 0 is the answer under 14 and tag 1 the older one, as onAge14ButtonClicked expects.
    addButtonWidget(age, "confirm_age14_btn_less", 30, 30, 0, true);
    addButtonWidget(age, "confirm_age14_btn_more", 70, 30, 1, true);

    std::vector<Node*>& parent = parentConfirmNodes;
    addSprite(parent, dim, 50, 50, 1, 1, kDialogZ);
    addSprite(parent, panel, 50, 40, 0.85f, 0.35f, kDialogZ)->setName("parentConfirmPanel");
    addLabel(parent, "confirm_parent_title", 60, kBlack, 50, 54, kDialogZ);
    addLabel(parent, "confirm_parent_content", 38, kBlack, 50, 42, kDialogZ, kWideBox);
    addLabel(parent, "confirm_parent_diancichakan", 38, kBlack, 25, 39, kDialogZ);
    parentEtyszcLink = addLabel(parent, "confirm_parent_etyszc", 38, kLinkBlue, 49, 39, kDialogZ);
    addButtonWidget(parent, "confirm_parent_btn_exit", 30, 28, 0, false);
    addButtonWidget(parent, "confirm_parent_btn_yes", 70, 28, 1, false);

    // New nodes are visible, so without these calls all five dialogs would be up at once. They
    // also clear the shown flags, leaving flags and nodes in step before startDecision picks a
    // dialog.
    hideFirstStartYszcAndYhxy();
    hideSecondStartYszcAndYhxy();
    hideBaseModeConfirm();
    hideAge14Confirm();
    hideParentConfirm();
}

// The flag and the nodes must change together, here and in the pairs below. A flag set over hidden
// nodes would block the menu with nothing to tap, and visible nodes without the flag would let
// taps through to the menu.
void MenuSence::showFirstStartYszcAndYhxy()
{
    firstYszcShown = true;
    showGroup(firstYszcNodes, true);
}

void MenuSence::hideFirstStartYszcAndYhxy()
{
    firstYszcShown = false;
    showGroup(firstYszcNodes, false);
}

void MenuSence::showSecondStartYszcAndYhxy()
{
    secondYszcShown = true;
    showGroup(secondYszcNodes, true);
}

void MenuSence::hideSecondStartYszcAndYhxy()
{
    secondYszcShown = false;
    showGroup(secondYszcNodes, false);
}

void MenuSence::showBaseModeConfirm()
{
    baseModeConfirmShown = true;
    showGroup(baseModeNodes, true);
}

void MenuSence::hideBaseModeConfirm()
{
    baseModeConfirmShown = false;
    showGroup(baseModeNodes, false);
}

void MenuSence::showAge14Confirm()
{
    age14ConfirmShown = true;
    showGroup(age14Nodes, true);
}

void MenuSence::hideAge14Confirm()
{
    age14ConfirmShown = false;
    showGroup(age14Nodes, false);
}

void MenuSence::showParentConfirm()
{
    parentConfirmShown = true;
    showGroup(parentConfirmNodes, true);
}

void MenuSence::hideParentConfirm()
{
    parentConfirmShown = false;
    showGroup(parentConfirmNodes, false);
}

// Chooses what the player sees first. Stored base mode goes straight to the menu, with the notice
// at most once a run. Otherwise a stored consent opens the menu without a question, and a missing
// one starts the chain of age question, parent confirmation for those under 14, and first consent
// dialog.
void MenuSence::startDecision()
{
    KeyValueStore* store = KeyValueStore::getInstance();
    if (store->getBoolForKey("isBaseMode", false)) {
        myBtn->setVisible(false);
        jubaoBtn->setVisible(false);
        // The old value is compared and then raised: the first build in base mode reads 0, shows
        // the notice and leaves 1, and the next one reads 1 and shows nothing.
        if (baseModeConfirmShowdCount++ == 0) {
            showBaseModeConfirm();
        }
        return;
    }
    // A count above 0 leads to recordConsent. It is set back to 0 first, so the same count does
    // not trigger this again at the next build.
    if (store->getIntegerForKey("appUseTime_new", 0) > 0) {
        store->setIntegerForKey("appUseTime_new", 0);
        recordConsent();
    }
    // Read after the step above, so that a consent stored there already counts.
    if (!isUserAgreeYszc()) {
        showAge14Confirm();
    }
}

// Stores the answer under "age14more" and moves on to the next dialog. Both ways lead to the first
// consent dialog, but a player under 14 has to pass the parent confirmation before it.
void MenuSence::onAge14ButtonClicked(Ref* sender, bool touchEnded)
{
    if (!touchEnded) {
        return;
    }
    playClickIfOn();
    // The cast relies on the sender being the button itself, whose tag was set in addButtonWidget.
    const bool older = static_cast<Node*>(sender)->getTag() == 1;
    KeyValueStore::getInstance()->setBoolForKey("age14more", older);
    hideAge14Confirm();
    if (older) {
        showFirstStartYszcAndYhxy();
    } else {
        showParentConfirm();
    }
}

void MenuSence::onParentButtonClicked(Ref* sender, bool touchEnded)
{
    // Once exit is chosen the application is ending: a second tap must not agree or exit again.
    if (!touchEnded || parentExitChosen) {
        return;
    }
    playClickIfOn();
    // On exit the dialog is left open on purpose of the flag: parentConfirmShown stays true, so
    // taps during the 0.2 s before the end do not reach the menu. With base mode off and the
    // consent refused, such a stored state leads to the age question at the next start.
    if (static_cast<Node*>(sender)->getTag() == 0) {
        parentExitChosen = true;
        setIsBaseMode(false);
        callAndroid(false);
        setUserAgreeYszc(false);
        doDelayExit();
    } else {
        hideParentConfirm();
        showFirstStartYszcAndYhxy();
    }
}

// Needs the main screen to be built, as it switches two of its buttons. Only turning base mode on
// raises the count; turning it off leaves the count as it is.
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
    // With nothing stored the answer is false, so a first start is treated like a refusal.
    return KeyValueStore::getInstance()->getBoolForKey("isUserAgreeYszc", false);
}

// Works in two steps: a static getter on the host class delivers the activity, then the consent is
// passed to a method of that object. The signature "(Z)V" means one boolean in and nothing back.
// When the getter is not found, activity stays null and the second step is skipped. Nothing is
// stored here, so callers pair it with setUserAgreeYszc.
void MenuSence::callAndroid(bool agree)
{
    HostBridge* bridge = HostBridge::getInstance();
    const std::string& activityClass = Settings::getInstance()->getHostActivityClassPath();
    HostMethodInfo getter;
    HostObject activity;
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
    // The count is read before it is raised, so the dialog depends on the old value: 0 becomes 1
    // and shows it, while 1 becomes 2 and shows nothing.
    const int uses = store->getIntegerForKey("appUseTime_new", 0);
    store->setIntegerForKey("appUseTime_new", uses + 1);
    if (uses == 0) {
        showFirstStartYszcAndYhxy();
    }
}
