// The parental-verification part of the main menu: the loading overlay, the
// fetch of the setting, the decision it drives and the check pad.

#include <cstdio>
#include <string>

#include "platform/action/Animate.h"
#include "platform/action/Animation.h"
#include "platform/action/Blink.h"
#include "platform/action/CallFunc.h"
#include "platform/action/Repeat.h"
#include "platform/action/Sequence.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/services/AudioEngine.h"
#include "platform/services/ConfigTable.h"
#include "platform/services/HttpClient.h"
#include "platform/services/KeyValueStore.h"
#include "platform/services/Settings.h"
#include "shell/GameUtil.h"
#include "shell/MenuSence.h"
#include "shell/PackageIdentifier.h"
#include "shell/SenceEffects.h"
#include "shell/UrlJoin.h"

using namespace platform;

namespace {

// Fetches a setting that says whether a parental check is needed, then either records the consent
// or opens a pad where six digits must add up to a target sum. Control runs from
// showParentVerifyByNetSet through the HTTP callback to onSettingFetched, and from there, on a
// later main-thread pass, to decideParentVerify. On the pad, each key tap fills inputDigits, the
// boxes are redrawn from it, and the sixth digit starts the check. The pad and the overlay must be
// built before any of this runs, since their sprites are used without null checks.
const int kPadZ = 6;
// The digit labels carry the tags 200 to 205 and are looked up by tag on this layer, so no other
// direct child may use that range.
const int kDigitLabelTag = 200;
// Boxes, digit labels and inputDigits all have this length and share one index.
const int kBoxCount = 6;
const Color3B kBlack{0, 0, 0};

}  // namespace

void MenuSence::buildParentVerify()
{
    TextureCache* cache = TextureCache::getInstance();
    std::vector<Node*>& pad = parentVerify.nodes;
    addSprite(pad, cache->getTextureForKey("yszc_blackbg.png"), 50, 50, 1, 1, kPadZ);
    addSprite(pad, cache->getTextureForKey("yszc_bg.png"), 50, 50, 0.85f, 0.85f, kPadZ)->setName("parentVerifyPanel");
    addLabel(pad, "parent_verify_tip1", 40, kBlack, 50, 86, kPadZ, Size(800, 200));
    Sprite* code = addSprite(pad, cache->addImage("validate_code_oss.png"), 50, 70, 0.45f, 0.45f, kPadZ);
    // One factor is used for both axes, so the picture keeps its proportions on any window shape.
    code->setScale(SenceEffects::scaleX() * 0.45f);
    // The sum is a setting, so the picture carries it as a label rather than in its pixels.
    Label* target =
        Label::createWithSystemFont(config->getValue("parent_verify_sum", Value()).asString() +
                                        std::to_string(Settings::getInstance()->getParentalCheckTargetSum()),
                                    "Arial", 48);
    target->setTextColor(Color4B{0, 0, 0, 255});
    // A child is placed in its parent's own unscaled coordinates, so half the content size is the
    // picture's centre.
    target->setPosition(code->getContentSize().width * 0.5f, code->getContentSize().height * 0.5f);
    target->setName("padTargetSum");
    // As a child of the picture, the label shows and hides with it and needs no entry in the pad's
    // group.
    code->addChild(target);
    addLabel(pad, "parent_verify_tip2", 40, kBlack, 50, 48, kPadZ, Size(800, 200));
    codeBoxes.clear();
    for (int i = 0; i < kBoxCount; ++i) {
        codeBoxes.push_back(
            addSprite(pad, cache->addImage("validate_box.png"), 18.f + 12.f * i, 42, 0.18f, 0.18f, kPadZ));
    }
    for (int i = 0; i < kBoxCount; ++i) {
        Label* digit = Label::createWithSystemFont("", "Arial", 50);
        digit->setTextColor(Color4B{0, 0, 0, 255});
        // These are the same coordinates as the boxes above: x runs 18, 30, 42, 54, 66, 78, so
        // each digit sits on its box.
        SenceEffects::placeAt(digit, 18.f + 12.f * i, 42);
        SenceEffects::scaleBy(digit, 0.5f, 0.5f);
        addChild(digit, kPadZ + 1, kDigitLabelTag + i);
        // The label is not made through addLabel, so it has to be put in the group by hand, or the
        // pad's show and hide would miss it.
        pad.push_back(digit);
    }
    wrongSprite = addSprite(pad, cache->addImage("validate_wrong.png"), 50, 42, 0.5f, 0.5f, kPadZ + 2);
    wrongSprite->setName("padCross");
    rightSprite = addSprite(pad, cache->addImage("validate_right.png"), 50, 42, 0.5f, 0.5f, kPadZ + 2);
    rightSprite->setName("padTick");
    clearBtn = addSprite(pad, cache->addImage("validate_clear.png"), 90, 42, 0.5f, 0.5f, kPadZ);
    setupNumberButtons();
    verifyCancelBtn = addSprite(pad, cache->addImage("comment_btn_cancel.png"), 50, 10, 0.7f, 0.7f, kPadZ);
    // -1 marks an empty box, because 0 is a valid digit.
    inputDigits.assign(kBoxCount, -1);
    hideParentVerify();
}

void MenuSence::setupNumberButtons()
{
    for (Sprite* key : numberButtons) {
        // The key leaves the group before it leaves the layer; otherwise the group would keep a
        // pointer to a node that may already be freed.
        std::erase(parentVerify.nodes, key);
        key->removeFromParent();
    }
    numberButtons.clear();
    for (int n = 0; n <= 9; ++n) {
        std::snprintf(nameBuf, sizeof nameBuf, "validate_num%d.png", n);
        // Five keys to a row: digit 7 gets column 2, so x is 17 + 17 * 2 = 51, in the lower row at
        // 22.
        Sprite* key = addSprite(parentVerify.nodes, TextureCache::getInstance()->addImage(nameBuf),
                                17.f + 17.f * (n % 5), n < 5 ? 30.f : 22.f, 0.6f, 0.6f, kPadZ);
        // The tag is the digit itself; touchParentVerify passes it on as the input.
        key->setTag(n);
        // New keys follow the pad's current state, so a rebuild neither shows keys of a closed pad
        // nor hides those of an open one.
        key->setVisible(parentVerify.shown);
        numberButtons.push_back(key);
    }
}

void MenuSence::buildLoadingOverlay()
{
    // This group is dropped at the end of the method. The overlay is no dialog; showLoading and
    // hideLoading switch its two sprites directly.
    std::vector<Node*> overlay;
    loadingBg =
        addSprite(overlay, TextureCache::getInstance()->getTextureForKey("yszc_blackbg.png"), 50, 50, 1, 1, kPadZ);
    loadingSprite =
        addSprite(overlay, TextureCache::getInstance()->addImage("validate_loading1.png"), 50, 40, 0.85f, 0.85f, kPadZ);
    loadingSprite->setName("loadingSpinner");
    loadingShown = false;
    loadingBg->setVisible(false);
    loadingSprite->setVisible(false);
}

void MenuSence::showLoading()
{
    loadingShown = true;
    loadingBg->setVisible(true);
    loadingSprite->setVisible(true);
    Animation* turn = SenceEffects::numberedFrames(nameBuf, sizeof nameBuf, "validate_loading", 8, 0.15f, false);
    loadingSprite->runAction(RepeatForever::create(Animate::create(turn)));
}

void MenuSence::hideLoading()
{
    loadingShown = false;
    loadingBg->setVisible(false);
    // The turn repeats forever, so it must be stopped here, or the next showLoading would run a
    // second one on top of it.
    loadingSprite->stopAllActions();
    loadingSprite->setVisible(false);
}

void MenuSence::showParentVerifyByNetSet()
{
    showLoading();
    const std::string url =
        joinUrl(Settings::getInstance()->getPolicyHostBaseUrl(), std::string(kPackageIdentifier) + "/pvset.txt");
    // The plain this is valid when the answer arrives, because the response callback in
    // requestHttpsData holds a reference to the layer.
    requestHttpsData(url, [this](bool ok, std::string body) { onSettingFetched(ok, body); });
}

void MenuSence::requestHttpsData(const std::string& url, std::function<void(bool, std::string)> done)
{
    HttpRequest* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::GET);
    request->setUrl(url);
    // The answer holds the layer, so it never reaches a freed menu.
    RefPtr<MenuSence> self(this);
    request->setResponseCallback([self, done](HttpClient*, HttpResponse* response) {
        if (response && response->isSucceed()) {
            const std::vector<char>& data = response->getResponseData();
            done(true, std::string(data.begin(), data.end()));
        } else {
            done(false, std::string());
        }
    });
    HttpClient::getInstance()->send(request);
    // Gives up the reference that came with new; the request must not be used here after this.
    request->release();
}

void MenuSence::onSettingFetched(bool ok, const std::string& body)
{
    hideLoading();
    if (!ok) {
        recordConsent();
        return;
    }
    // Input stays blocked until the decision has run on a later pass.
    decisionPending = true;
    RefPtr<MenuSence> self(this);
    // The body is captured by value, since the caller's string may be gone when the posted call
    // runs.
    Director::getInstance()->postToMainThread([self, body]() {
        // Cleared before deciding, so a pad opened by the decision can take input.
        self->decisionPending = false;
        self->decideParentVerify(body);
    });
}

void MenuSence::decideParentVerify(const std::string& body)
{
    const bool always = body == "2";
    // A missing age answer counts as 14 or older. With "1", only a stored false opens the pad; the
    // comparison is exact, so a body other than "1" or "2" goes straight to recordConsent.
    const bool whenUnder14 = body == "1" && !KeyValueStore::getInstance()->getBoolForKey("age14more", true);
    if (always || whenUnder14) {
        showParentVerify();
    } else {
        recordConsent();
    }
}

void MenuSence::recordConsent()
{
    // The host hears of the consent before the store holds it.
    callAndroid(true);
    setUserAgreeYszc(true);
}

void MenuSence::showParentVerify()
{
    // setShown(true) also reveals the cross and the tick, so they have to be hidden after it.
    parentVerify.setShown(true);
    for (int i = 0; i < kBoxCount; ++i) {
        static_cast<Label*>(getChildByTag(kDigitLabelTag + i))->setString("");
    }
    wrongSprite->setVisible(false);
    rightSprite->setVisible(false);
    inputDigits.assign(kBoxCount, -1);
}

void MenuSence::hideParentVerify()
{
    // A result blink still running would flash the cross or tick over whatever comes next.
    wrongSprite->stopAllActions();
    rightSprite->stopAllActions();
    parentVerify.setShown(false);
}

void MenuSence::touchParentVerify(const Vec2& p)
{
    for (Sprite* key : numberButtons) {
        if (hit(key, p, true)) {
            onNumberButtonClicked(key->getTag());
            return;
        }
    }
    if (hit(clearBtn, p, false)) {
        playClickIfSoundOn();
        clearInput();
    } else if (hit(verifyCancelBtn, p, false)) {
        playClickIfSoundOn();
        hideParentVerify();
        // Cancelling records nothing and leads back to the first consent dialog.
        showFirstStartYszcAndYhxy();
    }
}

void MenuSence::onNumberButtonClicked(int digit)
{
    playClickIfSoundOn();
    for (int i = 0; i < kBoxCount; ++i) {
        // While a result blinks all six boxes are still full, so a further key tap plays its click
        // but changes nothing.
        if (inputDigits[i] == -1) {
            inputDigits[i] = digit;
            updateCodeBoxes();
            if (i == kBoxCount - 1) {
                checkVerification();
            }
            return;
        }
    }
}

void MenuSence::updateCodeBoxes()
{
    for (int i = 0; i < kBoxCount; ++i) {
        Label* label = static_cast<Label*>(getChildByTag(kDigitLabelTag + i));
        label->setString(inputDigits[i] == -1 ? std::string() : std::to_string(inputDigits[i]));
    }
}

void MenuSence::checkVerification()
{
    int sum = 0;
    for (const int digit : inputDigits) {
        sum += digit < 0 ? 0 : digit;
    }
    // An earlier result blink would otherwise end inside this check and undo its result.
    wrongSprite->stopAllActions();
    rightSprite->stopAllActions();
    wrongSprite->setVisible(false);
    rightSprite->setVisible(false);
    AudioEngine* audio = AudioEngine::getInstance();
    // Only the sum counts, not the order: 1, 2, 3, 4, 5, 6 and 6, 5, 4, 3, 2, 1 both give 21.
    if (sum == Settings::getInstance()->getParentalCheckTargetSum()) {
        // The consent is recorded at once; only closing the pad waits for the 1.5 s blink.
        recordConsent();
        if (GameUtil::isSoundOpen) {
            audio->playEffect("ef_right.mp3", false, 1.f, 0.f, 1.f);
        }
        rightSprite->setOpacity(255);
        rightSprite->setVisible(true);
        rightSprite->runAction(Sequence::create({Blink::create(1.5f, 3), CallFunc::create([this]() {
                                                     rightSprite->setVisible(false);
                                                     hideParentVerify();
                                                 })}));
    } else {
        if (GameUtil::isSoundOpen) {
            audio->playEffect("ef_wrong2.mp3", false, 1.f, 0.f, 1.f);
        }
        wrongSprite->setOpacity(255);
        wrongSprite->setVisible(true);
        // The wrong digits stay visible during the blink, and the boxes are emptied for a new try
        // when it ends.
        wrongSprite->runAction(Sequence::create({Blink::create(1.5f, 3), CallFunc::create([this]() {
                                                     wrongSprite->setVisible(false);
                                                     inputDigits.assign(kBoxCount, -1);
                                                     updateCodeBoxes();
                                                     wrongSprite->setVisible(false);
                                                     rightSprite->setVisible(false);
                                                 })}));
    }
}

void MenuSence::clearInput()
{
    inputDigits.assign(kBoxCount, -1);
    updateCodeBoxes();
    // A fail blink left running would show the cross again and later empty a new try.
    wrongSprite->stopAllActions();
    wrongSprite->setVisible(false);
    rightSprite->setVisible(false);
}
