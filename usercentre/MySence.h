#pragma once
// The personal page, hub of the user centre: seven buttons (feedback,
// information deletion, corrections, the collected-information list, the
// shared-SDK list and the personal-information complaint page in the
// browser, consent withdrawal), a back control and the back key to the main
// menu. Its buttons consult the sound switch; the back control and the back
// key always click. A web page the system cannot show leaves a notice
// with its address.

#include "shell/WebPageLink.h"
#include "usercentre/UserCentreLayer.h"

class MySence : public UserCentreLayer {
public:
    // A new scene holding a new personal page; null when the page cannot be built.
    static platform::Scene* createScene();
    // A new page; null when its set-up fails.
    static MySence* create();
    // Builds the page; false when the layer fails.
    bool init() override;
    // Click (always) and the way back through a 1 s horizontal flip.
    void keyback() override;

    // The address of the shared-SDK list and of the personal-information complaint page.
    static std::string sharedSdkListUrl();
    static std::string complaintPageUrl();

protected:
    void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type) override;

private:
    // A button of the page: its title, its place, its tag and what a tap on it opens.
    struct PageButton {
        const char* titleKey;
        float titleSize;
        float y;
        int tag;
        void (*open)(MySence& page);
    };
    // From the top; a member, so that the openers reach the page's web links.
    static const PageButton kButtons[];

    WebPageLink m_webPages{this};
};
