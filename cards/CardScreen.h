#pragma once
// What every word-card screen does alike: the common start of a build
// (reseed, stop the music, window size, UI text table), window-relative
// placing of pictures, buttons and labels, and the touch and back-key
// listeners.

#include <functional>
#include <string>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "platform/ui/Widget.h"
#include "shell/ScreenHelpers.h"

namespace platform {
class ConfigTable;
class Event;
class Label;
class Sprite;
class Touch;
namespace ui {
class Button;
}
}  // namespace platform

class CardScreen : public platform::Layer {
public:
    using ButtonHandler = std::function<void(platform::Ref*, platform::ui::Widget::TouchEventType)>;

    // Sets the node's scale to (W x f, H x f) and pulses it once (x 1.2 over 0.05 s and back).
    void scaleOnce(platform::Node* node, float f);

protected:
    // Layer set-up, reseed, stop the music, take window size and text table;
    // false when the layer fails.
    bool initScreen();
    // Window ratios of the 480 x 800 design space.
    float ratioW() const { return winSize.width / 480.f; }
    float ratioH() const { return winSize.height / 800.f; }
    // A point at (x %, y %) of the window.
    platform::Vec2 at(float xPercent, float yPercent) const;
    // A button of one picture at `position` in the parent, reporting to `handler`.
    platform::ui::Button* addButton(const std::string& picture, const platform::Vec2& position, float scaleX,
                                    float scaleY, int tag, const ButtonHandler& handler,
                                    platform::Node* parent = nullptr);
    // A picture (through the texture cache) at `position` in the parent.
    platform::Sprite* addPicture(const std::string& picture, const platform::Vec2& position, float scaleX, float scaleY,
                                 int z = 0, platform::Node* parent = nullptr);
    // An "Arial" label centred at `position` in the parent.
    platform::Label* addLabel(const std::string& text, float fontSize, const platform::Color3B& color,
                              const platform::Vec2& position, float scaleX, float scaleY,
                              platform::Node* parent = nullptr);
    // One single-touch listener (began runs `began`, which claims the touch when
    // null) and one keyboard listener whose back-key release runs `back`.
    void listen(const std::function<bool(platform::Touch*)>& began, const std::function<void()>& back);

    platform::Size winSize;
    platform::ConfigTable* config = nullptr;
};
