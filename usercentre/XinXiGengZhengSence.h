#pragma once
// The correction chooser: correct the last feedback or the last complaint.
// Its buttons consult the sound switch; the back control and the back key
// always click and lead to the personal page.

#include "usercentre/UserCentreLayer.h"

class XinXiGengZhengSence : public UserCentreLayer {
public:
    // A new scene holding a new chooser; null when it cannot be built.
    static platform::Scene* createScene();
    // A new chooser; null when its set-up fails.
    static XinXiGengZhengSence* create();
    // Builds the page; false when the layer fails.
    bool init() override;
    // Click (always) and the way back through a 1 s horizontal flip.
    void keyback() override;

protected:
    void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type) override;
};
