#pragma once
// What every page of the user centre shares: the entry steps (random reseed,
// music stopped, window size, UI text table), building pictures, labels and
// buttons in window percent with the 480 x 800 design scale, the back-control
// hit test and the page's touch and key listeners.

#include <string>

#include "platform/base/Types.h"
#include "platform/render/TextRasterizer.h"
#include "platform/scene/Layer.h"
#include "platform/ui/Widget.h"
#include "shell/ScreenHelpers.h"

namespace platform {
class ConfigTable;
class Event;
class Label;
class Node;
class Ref;
class Scene;
class Sprite;
class Touch;
namespace ui {
class Button;
}
}  // namespace platform

// Text look of a label: system font "Arial" of `fontSize`, `color`; a fixed
// box (width, height in the label's own units) wraps it from its top left.
struct PageLabelStyle {
    float fontSize;
    platform::Color3B color;
    platform::Size box = platform::Size();
};

class UserCentreLayer : public platform::Layer {
public:
    // Layer set-up and the entry steps; false when the layer fails.
    bool init() override;
    // What the back key does on this page.
    virtual void keyback() {}

protected:
    // The UI text under `key`; empty when missing.
    std::string text(const char* key) const;
    // A picture (loaded on first use) centred at (x %, y %), scaled by the design scale times `scale`.
    platform::Sprite* addPicture(const std::string& name, float x, float y, float scale, int z);
    // A label of `value` at (x %, y %), scaled by the design scale times 0.5, anchored at its centre.
    platform::Label* addLabel(const std::string& value, const PageLabelStyle& style, float x, float y);
    // A button with only a normal picture, titled by the UI text `titleKey` (none when null),
    // scaled by the design scale times `scale`; its touch events go to onButtonClicked.
    platform::ui::Button* addButton(const std::string& picture, const char* titleKey, float titleSize, float x, float y,
                                    float scale, int tag);
    // Registers the single-touch listener (began: onTouchBegan) and the key listener
    // (back key released: onBackKey), bound to this page.
    void listenToTouchesAndKeys();
    // Whether the window point lies inside the node's bounding box.
    bool hits(const platform::Node* node, const platform::Vec2& windowPoint) const;
    // Replaces the running scene with `scene` through a 1 s fade or horizontal flip.
    static void fadeTo(platform::Scene* scene);
    static void flipTo(platform::Scene* scene);

    // A button's touch event (sender is the button).
    virtual void onButtonClicked(platform::Ref* sender, platform::ui::Widget::TouchEventType type);
    // A touch began anywhere on the page (the page takes it): inside the back control, keyback().
    virtual void onTouchBegan(platform::Touch* touch);
    // The back key was released: keyback().
    virtual void onBackKey();

    platform::Size winSize;
    platform::ConfigTable* config = nullptr;
    // The back control sprite hit-tested when a touch begins; null on pages without one.
    platform::Sprite* backControl = nullptr;
};
