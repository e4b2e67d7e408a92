#pragma once
// A clipped view onto a larger inner container that the finger drags along
// the view's direction. A press that moves more than a small threshold
// becomes a drag: the child widget that took the press gets CANCELED and the
// view scrolls instead. With bounce on, a drag may pull past an end and the
// container springs back when released; with bounce off it stops at the ends.
// The wheel (or a touchpad's two-finger move) scrolls it kWheelLine a notch,
// within the ends; a view that scrolls only sideways takes a plain wheel's
// turn as a sideways one. Added children go into the inner container.

#include <functional>

#include "platform/ui/Layout.h"

namespace platform::ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
        CONTAINER_MOVED,
        SCROLLING_BEGAN,
        SCROLLING_ENDED,
        AUTOSCROLL_ENDED,
    };
    using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

    // Distance in window pixels a press travels before it becomes a drag.
    static constexpr float kDragThreshold = 10.f;
    // Time the container takes to spring back after an over-pull.
    static constexpr float kBounceDuration = 0.3f;
    // How far one wheel notch scrolls, in the view's own units: a line of text.
    static constexpr float kWheelLine = 30.f;

    // A vertical view of size zero; null only when out of memory.
    static ScrollView* create();
    // The set-up behind create(); false when it fails.
    bool init() override;

    virtual void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    // The view size; the inner container grows to at least this size.
    void setContentSize(const Size& size) override;
    // At least the view size; the top-left corner of the content stays in place.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Layout* getInnerContainer() const { return m_inner; }
    // Position of the inner container's bottom-left corner in the view, unclamped.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void setBounceEnabled(bool enabled) { m_bounce = enabled; }
    bool isBounceEnabled() const { return m_bounce; }
    // Without animation, to an end of the content (only along the view's direction).
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // True while a drag is in progress.
    bool isDragging() const { return m_dragging; }
    // True while the container springs back after an over-pull.
    bool isAutoScrolling() const { return m_autoScrolling; }

    void setScrollBarEnabled(bool enabled) { m_scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return m_scrollBarEnabled; }
    // Distance of the scroll bar from the view's bottom-right corner (x for the
    // vertical bar, y for the horizontal one).
    void setScrollBarPositionFromCorner(const Vec2& position) { m_scrollBarCorner = position; }
    const Vec2& getScrollBarPositionFromCorner() const { return m_scrollBarCorner; }

    // Scroll events (replaces an earlier callback).
    void addEventListener(const ccScrollViewCallback& callback) { m_scrollCallback = callback; }

    // Children are added to, and removed from, the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;

    // Follows a child's press; past the drag threshold it cancels the child and scrolls.
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    // Draws the clipped content, then the scroll bars while dragging or springing back.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) override;
    // Leaving the scene drops a press or drag in progress.
    void onExit() override;
    // For the create() factories; use those.
    ScrollView() = default;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    // Scrolls along the view's direction; false when the content fits the view that way.
    bool onWheel(const Vec2& notches) override;
    // One press of the view or of a child widget (`sender`), phase by phase.
    virtual void handlePressLogic(Touch* touch, Widget* sender);
    virtual void handleMoveLogic(Touch* touch, Widget* sender);
    virtual void handleReleaseLogic(Touch* touch, Widget* sender, bool cancelled);
    // Lowest allowed inner position (the container's far end at the view's far end).
    Vec2 getMinInnerPosition() const;
    // The position clamped into the allowed range along the view's direction.
    Vec2 clampInnerPosition(const Vec2& position) const;
    void dispatchEvent(EventType type);

private:
    bool isCurrentPress(const Touch* touch) const;
    void moveInnerContainer(const Vec2& delta);
    void startBounceBack();
    void stepBounceBack(float dt);
    void drawScrollBars(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity);
    bool scrollsHorizontally() const { return m_direction == Direction::HORIZONTAL || m_direction == Direction::BOTH; }
    bool scrollsVertically() const { return m_direction == Direction::VERTICAL || m_direction == Direction::BOTH; }

    Layout* m_inner = nullptr;
    Direction m_direction = Direction::VERTICAL;
    bool m_bounce = false;
    bool m_scrollBarEnabled = true;
    Vec2 m_scrollBarCorner{4.f, 4.f};
    ccScrollViewCallback m_scrollCallback;
    bool m_pressed = false;
    int m_pressTouchId = -1;
    bool m_dragging = false;
    Vec2 m_pressStart;
    Vec2 m_lastPoint;
    bool m_autoScrolling = false;
    float m_bounceElapsed = 0.f;
    Vec2 m_bounceFrom;
    Vec2 m_bounceTo;
};

}  // namespace platform::ui
