#pragma once
// Base of the touchable widgets. A widget takes a touch only while it is
// touch enabled, enabled, and it and all its ancestors are visible; it claims
// and swallows a touch that begins inside its content rectangle (and inside
// every clipping ancestor), front-most widget first. Each phase it receives
// is also offered to its widget ancestors (interceptTouchEvent), so that a
// scrolling parent can take a drag over and cancel the press. The wheel goes
// the same way: the front-most widget that would take a touch at the pointer
// takes the wheel, and it or its nearest widget ancestor that scrolls
// (scroll views, list views, multi-line text boxes) scrolls; a widget that
// lets touches through lets an unused wheel through too.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Ref.h"
#include "platform/input/EventListener.h"
#include "platform/scene/Node.h"

namespace platform {
class Texture;
}

namespace platform::ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    // Where a picture comes from: a file (loaded through the texture cache)
    // or a texture already in the cache under that name.
    enum class TextureResType { LOCAL, PLIST };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    // A bare widget (no picture), not touch enabled; null only when out of memory.
    static Widget* create();
    ~Widget() override;
    // The set-up behind create(); false when it fails.
    bool init() override;

    // Whether this widget claims touches at all.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Bright off shows the disabled look without changing touch handling.
    virtual void setBright(bool bright);
    bool isBright() const { return m_bright; }
    // True while a claimed touch is down inside the widget.
    bool isHighlighted() const { return m_highlighted; }
    // Whether a claimed touch is hidden from listeners behind (default on).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    // Whether touch phases are offered to widget ancestors (default on).
    void setPropagateTouchEvents(bool propagate) { m_propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return m_propagateTouchEvents; }

    // Called with every touch phase (replaces an earlier callback).
    void addTouchEventListener(const ccWidgetTouchCallback& callback) { m_touchCallback = callback; }
    // Called when a press is released inside the widget.
    void addClickEventListener(const ccWidgetClickCallback& callback) { m_clickCallback = callback; }

    // True when the window point lies in the content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // True when no clipping widget ancestor cuts the window point away.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // True when this node and all its ancestors are visible.
    static bool isVisibleWithAncestors(const Node* node);
    // Whether the widget would claim a touch beginning at the window point now.
    bool canTakeTouchAt(const Vec2& worldPoint) const;
    // Whether children outside the content rectangle are cut away when drawn
    // (and cannot be touched there).
    virtual bool isClippingEnabled() const { return false; }

    // The nearest ancestor that is a widget, or null.
    Widget* getWidgetParent() const;
    // A child widget reports a touch phase; the default passes it further up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // Ends the current press as CANCELED because a parent took the touch over;
    // later phases of that touch still reach the ancestors, not the callback.
    void cancelTouchByParent();

    // Entering the scene registers the touch listener; leaving removes it and drops a press.
    void onEnter() override;
    void onExit() override;
    // For the create() factories; use those.
    Widget() = default;

protected:
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // Scrolls by the wheel's `notches` (see EventListenerWheel); false when
    // this widget has nothing to scroll (the default).
    virtual bool onWheel(const Vec2& notches);
    // Look changes: pressed, enabled or bright toggled.
    virtual void onStateChanged() {}
    // A press was released inside the widget (before the callbacks hear ENDED).
    virtual void onClicked() {}
    // Loads a picture by name; null for an empty name or a missing picture.
    static Texture* loadPicture(const std::string& name, TextureResType type);
    // Draws the whole texture stretched over `size` (node space, from the origin).
    static void drawPicture(Renderer& renderer, Texture& texture, const Size& size, const AffineTransform& nodeToWorld,
                            const Color3B& color, std::uint8_t opacity);

private:
    void setHighlighted(bool highlighted);
    void propagate(TouchEventType type, Touch* touch);
    void notify(TouchEventType type);
    void endPress(Touch* touch, bool cancelled);
    bool takeWheel(const Vec2& location, const Vec2& notches);
    // The touch and the wheel listener (either null before init).
    std::array<EventListener*, 2> ownListeners() const;

    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_propagateTouchEvents = true;
    bool m_cancelledByParent = false;
    int m_touchId = -1;
    RefPtr<EventListenerTouchOneByOne> m_listener;
    RefPtr<EventListenerWheel> m_wheelListener;
    ccWidgetTouchCallback m_touchCallback;
    ccWidgetClickCallback m_clickCallback;
};

}  // namespace platform::ui
