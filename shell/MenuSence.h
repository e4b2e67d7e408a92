#pragma once
// The main menu: animated title, fireworks, sound switch, exit, start and the
// personal-page, complaint and policy buttons, with the consent, age and
// base-mode dialogs, the parental-verification fetch with its loading overlay
// and the parental check pad living on top of it.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "shell/MenuDialog.h"
#include "shell/ScreenHelpers.h"
#include "shell/WebPageLink.h"

namespace platform {
class ConfigTable;
class Event;
class Label;
class Node;
class Ref;
class Scene;
class Sprite;
class Texture;
class Touch;
}  // namespace platform

class MenuSence : public platform::Layer {
public:
    // Times the menu was built in base mode (or base mode was chosen) in this run.
    static int baseModeConfirmShowdCount;

    // A new scene holding a new main menu; null only when the layer fails.
    static platform::Scene* createScene();
    // Builds a menu layer; null when the layer set-up fails.
    static MenuSence* create();
    // The pictures the menu loads itself when it is built (the others come
    // from the loading screen's preload), those it shows first first.
    static std::vector<std::string> ownPictures();
    // Builds the screen and runs the start decision; false only when the layer fails.
    bool init() override;

    // Builds the sun and the seven title letters and starts the spin cycle.
    void addTitleSprite();
    // Spins the letter of that tag once (360 degrees in 0.5 s), then the next one.
    void titleMove(int tag);
    // Continues the cycle with the letter after this one (1 after 7).
    void titleMoveCallback(platform::Node* letter);
    // Pulses a button: scale-by 1.1 over 0.6 s and back, forever.
    void scaleBigToSmallRepeat(platform::Node* node);
    // Turns the node by 180 degrees every 2 s, forever.
    void rotate(platform::Node* node);
    // A blink of 1 s with 2 blinks, forever.
    void blink(platform::Node* node);
    // Plays prefix1.png..prefixN.png once at a window-relative place, then removes the sprite.
    void runAnimOnce(const char* prefix, int frameCount, int xPercent, int yPercent, float scale, float frameDelay);
    // The same frames looping forever (back to the first between loops), sprite kept.
    void runAnimRepeatForever(const char* prefix, int frameCount, int xPercent, int yPercent, float scale,
                              float frameDelay);
    // The C generator's next value mod (high - low + 1), plus low; low when high < low.
    int range_random(int low, int high);

    // Whether a dialog, the pad, the loading overlay or a pending decision holds the screen.
    bool isShowPop() const;
    // Ends the application at once.
    void keyback();
    // Ends the application 0.2 s later (the action runs on the second dialog's exit sprite).
    void doDelayExit();
    // Ends the application.
    void doDelayExitCallback(platform::Node* node);

    // Dialogs: each pair sets or clears the dialog's shown flag and shows or hides every node.
    void showFirstStartYszcAndYhxy();
    void hideFirstStartYszcAndYhxy();
    void showSecondStartYszcAndYhxy();
    void hideSecondStartYszcAndYhxy();
    void showBaseModeConfirm();
    void hideBaseModeConfirm();
    void showAge14Confirm();
    void hideAge14Confirm();
    void showParentConfirm();
    void hideParentConfirm();
    // The age question's buttons (tag 0 under 14, tag 1 older); acts when a touch ends.
    void onAge14ButtonClicked(platform::Ref* sender, bool touchEnded);
    // The parent confirmation's buttons (tag 0 exit, tag 1 agree); acts when a touch ends.
    void onParentButtonClicked(platform::Ref* sender, bool touchEnded);

    // Stores "isBaseMode"; true hides the personal-page and complaint buttons and counts.
    void setIsBaseMode(bool on);
    // Stores "isUserAgreeYszc".
    void setUserAgreeYszc(bool agree);
    // Reads "isUserAgreeYszc" (default false).
    bool isUserAgreeYszc() const;
    // Tells the host activity the consent state; a failed lookup calls nothing.
    static void callAndroid(bool agree);
    // Counts "appUseTime_new" up and shows the first consent dialog when it was 0.
    void accordAppUseTimeShowYszc();

    // Shows the loading overlay and fetches the parental-verification setting.
    void showParentVerifyByNetSet();
    // One GET of url through the HTTP client; done(true, body) for a successful
    // response, done(false, "") otherwise. The callback keeps this layer alive.
    void requestHttpsData(const std::string& url, std::function<void(bool, std::string)> done);
    // Show and hide the loading overlay (the spinner turns while shown).
    void showLoading();
    void hideLoading();
    // Open (all boxes empty) and close the parental check pad.
    void showParentVerify();
    void hideParentVerify();
    // (Re)builds the ten digit keys.
    void setupNumberButtons();
    // Puts the digit into the first empty box; the sixth starts the check.
    void onNumberButtonClicked(int digit);
    // Shows each box's digit (nothing for an empty box).
    void updateCodeBoxes();
    // Compares the digit sum with the target sum and gives the pass or fail feedback.
    void checkVerification();
    // Empties all boxes and hides the cross and the tick.
    void clearInput();

private:
    // Hands the tap to the first shown dialog, or else to the main screen.
    bool onTouchBegan(platform::Touch* touch, platform::Event* event);
    void touchMainScreen(const platform::Vec2& point);
    void touchFirstYszc(const platform::Vec2& point);
    void touchSecondYszc(const platform::Vec2& point);
    void touchBaseModeConfirm(const platform::Vec2& point);
    void touchParentConfirm(const platform::Vec2& point);
    void touchParentVerify(const platform::Vec2& point);
    void onKeyReleased(int keyCode);
    void buildMainScreen();
    void buildPolicyButtons();
    // Each dialog is built hidden; the menu builds them in this order.
    void buildFirstYszc();
    void buildSecondYszc();
    void buildBaseModeConfirm();
    void buildAge14Confirm();
    void buildParentConfirm();
    void buildParentVerify();
    void buildLoadingOverlay();
    void startDecision();
    void fireworks();
    void toggleSound();
    void onSettingFetched(bool ok, const std::string& body);
    void decideParentVerify(const std::string& body);
    void recordConsent();
    void openPolicyPage(const char* path);
    bool hit(platform::Node* node, const platform::Vec2& point, bool onlyVisible) const;
    platform::Sprite* addSprite(std::vector<platform::Node*>& group, platform::Texture* texture, float x, float y,
                                float scaleX, float scaleY, int z);
    platform::Label* addLabel(std::vector<platform::Node*>& group, const char* key, float fontSize,
                              const platform::Color3B& color, float x, float y, int z,
                              const platform::Size& box = platform::Size());
    // The dimming and the panel every dialog begins with; the panel's name
    // lets tests and tours see which dialog is up.
    void addDialogBackdrop(MenuDialog& dialog, float x, float y, float scaleX, float scaleY, const char* panelName);
    // A button widget that reports its touches to onClick.
    platform::Node* addButtonWidget(MenuDialog& dialog, const char* titleKey, float x, float y, int tag,
                                    void (MenuSence::*onClick)(platform::Ref*, bool));

    platform::Size winSize;
    platform::ConfigTable* config = nullptr;
    char nameBuf[255] = {};
    platform::Texture* soundOnTexture = nullptr;
    platform::Texture* soundOffTexture = nullptr;
    platform::Sprite* soundBtn = nullptr;
    platform::Sprite* exitBtn = nullptr;
    platform::Sprite* startBtn = nullptr;
    std::map<int, platform::Sprite*> titleSprites;
    int savedPageNo = 1;
    platform::Sprite* myBtn = nullptr;
    platform::Sprite* jubaoBtn = nullptr;
    platform::Sprite* beianBg = nullptr;
    // The policy pages and the filing registry; a page that cannot be shown leaves a notice.
    WebPageLink webPages{this};

    MenuDialog firstYszc;
    platform::Node* firstAgreeBtn = nullptr;
    platform::Node* firstDisagreeBtn = nullptr;
    platform::Node* yszcLink = nullptr;
    platform::Node* yhxyLink = nullptr;
    platform::Node* etyszcLink = nullptr;

    MenuDialog secondYszc;
    platform::Node* secondExitBtn = nullptr;
    platform::Node* secondBaseBtn = nullptr;
    platform::Node* secondAgreeBtn = nullptr;

    platform::Sprite* yszcShowBtn1 = nullptr;
    platform::Sprite* yszcShowBtn2 = nullptr;

    MenuDialog baseModeConfirm;
    platform::Node* baseUseBtn = nullptr;
    platform::Node* baseShowPolicyBtn = nullptr;

    MenuDialog age14Confirm;

    MenuDialog parentConfirm;
    platform::Node* parentEtyszcLink = nullptr;
    // Set once exit is chosen: the confirmation's buttons no longer act.
    bool parentExitChosen = false;

    // The parental check pad.
    MenuDialog parentVerify;
    std::vector<platform::Sprite*> codeBoxes;
    std::vector<int> inputDigits;
    std::vector<platform::Sprite*> numberButtons;
    platform::Sprite* verifyCancelBtn = nullptr;
    platform::Sprite* wrongSprite = nullptr;
    platform::Sprite* rightSprite = nullptr;
    platform::Sprite* clearBtn = nullptr;

    bool loadingShown = false;
    // True from the fetch's answer until the posted decision has run: input stays blocked.
    bool decisionPending = false;
    platform::Sprite* loadingBg = nullptr;
    platform::Sprite* loadingSprite = nullptr;
};
