/*
 * Scrolls by moving one inner container beneath a clipped view. Its position is 0 at the left and
 * bottom ends and view size minus content size at the right and top ends: 500-high content in a
 * 200-high view ranges from -300 (top) to 0 (bottom). Touches on the view and those reported by
 * child widgets meet in the same press, move and release handlers, which share one press state.
 * Drags and wheel turns pass through moveInnerContainer(), which sends the scroll events; jumps
 * and spring-back steps set the position directly. init() must succeed first, since positions and
 * limits are read from the container unchecked.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/input/Touch.h"
#include "platform/render/Renderer.h"

namespace platform::ui {

namespace {
// Names the spring-back timer; schedule() and unschedule() must use the same key or the timer
// would run on.
constexpr const char* kBounceKey = "ScrollView.bounce";
constexpr float kScrollBarWidth = 4.f;
constexpr Color4B kScrollBarColor{52, 65, 87, 130};
}  // namespace

ScrollView* ScrollView::create()
{
    return createWithInit<ScrollView>();
}

bool ScrollView::init()
{
    if (!Layout::init())
        return false;
    m_inner = Layout::create();
    if (!m_inner)
        return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    // The three-argument form inserts directly, bypassing this class's redirection.
    Layout::addChild(m_inner, 0, Node::INVALID_TAG);
    return true;
}

void ScrollView::setContentSize(const Size& size)
{
    // The Layout takes the size first, because setInnerContainerSize() reads the view size back
    // from it. Before init() there is no container to adjust.
    Layout::setContentSize(size);
    if (m_inner)
        setInnerContainerSize(m_inner->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size)
{
    const Size& view = getContentSize();
    // A copy, not a reference: the old height is still needed after the container has been
    // resized.
    const Size old = m_inner->getContentSize();
    const Size grown(std::max(size.width, view.width), std::max(size.height, view.height));
    m_inner->setContentSize(grown);
    // Keep the content's top edge where it was (a fresh container starts top-aligned).
    Vec2 position = m_inner->getPosition();
    // In a 200-high view, a fresh 500-high container goes to y = -300, its top edge at 200.
    // Growing it to 600 then lowers y by 100 to -400, and the top edge is still at 200.
    if (old == Size())
        position.y = view.height - grown.height;
    else
        position.y -= grown.height - old.height;
    m_inner->setPosition(position);
}

const Size& ScrollView::getInnerContainerSize() const
{
    return m_inner->getContentSize();
}

void ScrollView::setInnerContainerPosition(const Vec2& position)
{
    // Setting the same position again sends no CONTAINER_MOVED, so a listener may set the position
    // itself without looping once it settles.
    if (m_inner->getPosition() == position)
        return;
    m_inner->setPosition(position);
    dispatchEvent(EventType::CONTAINER_MOVED);
}

const Vec2& ScrollView::getInnerContainerPosition() const
{
    return m_inner->getPosition();
}

Vec2 ScrollView::getMinInnerPosition() const
{
    const Size& view = getContentSize();
    const Size& inner = m_inner->getContentSize();
    return Vec2(view.width - inner.width, view.height - inner.height);
}

Vec2 ScrollView::clampInnerPosition(const Vec2& position) const
{
    // std::clamp needs its low bound no higher than its high one, hence the min with 0. An axis
    // the view does not scroll along keeps its value, even one outside the range.
    const Vec2 low = getMinInnerPosition();
    Vec2 result = position;
    if (scrollsHorizontally())
        result.x = std::clamp(position.x, std::min(low.x, 0.f), 0.f);
    if (scrollsVertically())
        result.y = std::clamp(position.y, std::min(low.y, 0.f), 0.f);
    return result;
}

void ScrollView::jumpToTop()
{
    // y grows upwards, so the top of the content shows when the container is at its lowest
    // position, and the bottom when it is at 0.
    if (scrollsVertically())
        setInnerContainerPosition(Vec2(getInnerContainerPosition().x, getMinInnerPosition().y));
}

void ScrollView::jumpToBottom()
{
    if (scrollsVertically())
        setInnerContainerPosition(Vec2(getInnerContainerPosition().x, 0.f));
}

void ScrollView::jumpToLeft()
{
    if (scrollsHorizontally())
        setInnerContainerPosition(Vec2(0.f, getInnerContainerPosition().y));
}

void ScrollView::jumpToRight()
{
    if (scrollsHorizontally())
        setInnerContainerPosition(Vec2(getMinInnerPosition().x, getInnerContainerPosition().y));
}

void ScrollView::dispatchEvent(EventType type)
{
    if (!m_scrollCallback)
        return;
    // The listener may drop the last other reference to this view, or replace the callback while
    // it runs. The extra reference and the copied function keep both alive until the call returns.
    RefPtr<ScrollView> keep(this);
    auto callback = m_scrollCallback;
    callback(this, type);
}

void ScrollView::addChild(Node* child)
{
    m_inner->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder)
{
    m_inner->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    m_inner->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name)
{
    m_inner->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    m_inner->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren()
{
    m_inner->removeAllChildren();
}

void ScrollView::onExit()
{
    m_pressed = false;
    m_dragging = false;
    Layout::onExit();
}

bool ScrollView::isCurrentPress(const Touch* touch) const
{
    // Touches are told apart by id, so moves and releases of a second finger leave the current
    // press alone.
    return m_pressed && touch->getId() == m_pressTouchId;
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event)
{
    // One press at a time: a second finger does not restart a drag.
    if (m_pressed || !Layout::onTouchBegan(touch, event))
        return false;
    handlePressLogic(touch, this);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event)
{
    Layout::onTouchMoved(touch, event);
    if (isCurrentPress(touch))
        handleMoveLogic(touch, this);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event)
{
    // The hit test comes before the Layout call, so nothing done there can change the answer.
    const bool inside = hitTest(touch->getLocation());
    Layout::onTouchEnded(touch, event);
    if (isCurrentPress(touch))
        handleReleaseLogic(touch, this, !inside);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event)
{
    Layout::onTouchCancelled(touch, event);
    if (isCurrentPress(touch))
        handleReleaseLogic(touch, this, true);
}

bool ScrollView::onWheel(const Vec2& notches)
{
    Vec2 turn = notches;
    // The sign flips because the start of the content is the low end vertically but the high end
    // horizontally: one notch away from the user gives turn.x = -1, which moves the container 30
    // to the right, towards the left end of the content.
    if (m_direction == Direction::HORIZONTAL && turn.x == 0.f)
        turn.x = -turn.y;
    const Vec2 low = getMinInnerPosition();
    const bool sideways = scrollsHorizontally() && low.x < 0.f && turn.x != 0.f;
    const bool upDown = scrollsVertically() && low.y < 0.f && turn.y != 0.f;
    // False lets takeWheel() offer the turn to the next widget ancestor, so a list whose content
    // fits does not block an outer one.
    if (!sideways && !upDown)
        return false;
    // A spring-back under way ends where it was going first.
    if (m_autoScrolling)
        stepBounceBack(kBounceDuration);
    // Turning away from the user shows what lies above (or to the left). A
    // container jumped past an end (a list centred on its first item) moves a
    // line from where it stands, back towards its ends and never further out.
    const Vec2 from = getInnerContainerPosition();
    // With lowEnd -300, one notch from -290 aims at -320 and stops at -300. From 40, past the end,
    // a notch of 1 gives 10, while a notch of -1 aims at 70 and is held at 40.
    const auto step = [](float at, float turned, float lowEnd) {
        return std::clamp(at - turned * kWheelLine, std::min({lowEnd, 0.f, at}), std::max(0.f, at));
    };
    const Vec2 to(sideways ? step(from.x, turn.x, low.x) : from.x, upDown ? step(from.y, turn.y, low.y) : from.y);
    moveInnerContainer(to - from);
    // The turn counts as used even when the container already stands at its end, so an outer view
    // does not start scrolling at that point.
    return true;
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    // A press already owned by this view (its own or another child's) is not restarted.
    switch (type) {
    case TouchEventType::BEGAN:
        if (!m_pressed)
            handlePressLogic(touch, sender);
        break;
    case TouchEventType::MOVED:
        if (isCurrentPress(touch)) {
            handleMoveLogic(touch, sender);
            // The child is told on every move of the drag; cancelTouchByParent() ignores the
            // repeats. The view's own press is not cancelled, as the view is what scrolls.
            if (m_dragging && sender != this)
                sender->cancelTouchByParent();
        }
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        if (isCurrentPress(touch))
            handleReleaseLogic(touch, sender, type == TouchEventType::CANCELED);
        break;
    }
    // Passed on after this view has dealt with it, so that outer scrolling views can follow the
    // same press.
    Layout::interceptTouchEvent(type, sender, touch);
}

void ScrollView::handlePressLogic(Touch* touch, Widget*)
{
    m_pressed = true;
    m_pressTouchId = touch->getId();
    m_dragging = false;
    m_pressStart = touch->getLocation();
    m_lastPoint = m_pressStart;
    // A spring-back left running would go on setting the position and fight the finger.
    if (m_autoScrolling) {
        m_autoScrolling = false;
        unschedule(kBounceKey);
    }
}

void ScrollView::handleMoveLogic(Touch* touch, Widget*)
{
    const Vec2 point = touch->getLocation();
    if (!m_dragging) {
        // m_lastPoint stays at the press point until the drag starts, so the first step covers the
        // whole way: a move of 8 pixels does nothing, and at 12 the content moves by the full 12.
        if (m_direction == Direction::NONE || point.distance(m_pressStart) <= kDragThreshold)
            return;
        m_dragging = true;
        dispatchEvent(EventType::SCROLLING_BEGAN);
    }
    // Both points are converted before subtracting, so a scaled or rotated view still moves its
    // content with the finger.
    const Vec2 delta = convertToNodeSpace(point) - convertToNodeSpace(m_lastPoint);
    m_lastPoint = point;
    moveInnerContainer(delta);
}

void ScrollView::handleReleaseLogic(Touch*, Widget*, bool)
{
    // The state is cleared before any event goes out, so a listener hearing SCROLLING_ENDED
    // already finds isDragging() false.
    const bool wasDragging = m_dragging;
    m_pressed = false;
    m_dragging = false;
    if (!wasDragging)
        return;
    dispatchEvent(EventType::SCROLLING_ENDED);
    startBounceBack();
}

void ScrollView::moveInnerContainer(const Vec2& delta)
{
    Vec2 position = getInnerContainerPosition();
    if (scrollsHorizontally())
        position.x += delta.x;
    if (scrollsVertically())
        position.y += delta.y;
    if (!m_bounce)
        position = clampInnerPosition(position);
    // With bounce off, pulling on at an end leaves the clamped position unchanged and sends
    // nothing more.
    if (position == getInnerContainerPosition())
        return;
    setInnerContainerPosition(position);
    dispatchEvent(EventType::SCROLLING);
    // Events come in a fixed order: CONTAINER_MOVED, SCROLLING, then the ends reached. The
    // comparisons include positions beyond an end, so an over-pull repeats the end event with
    // every move.
    const Vec2 low = getMinInnerPosition();
    if (scrollsHorizontally() && position.x >= 0.f)
        dispatchEvent(EventType::SCROLL_TO_LEFT);
    if (scrollsHorizontally() && position.x <= low.x)
        dispatchEvent(EventType::SCROLL_TO_RIGHT);
    if (scrollsVertically() && position.y <= low.y)
        dispatchEvent(EventType::SCROLL_TO_TOP);
    if (scrollsVertically() && position.y >= 0.f)
        dispatchEvent(EventType::SCROLL_TO_BOTTOM);
}

void ScrollView::startBounceBack()
{
    const Vec2 position = getInnerContainerPosition();
    const Vec2 target = clampInnerPosition(position);
    if (target == position)
        return;
    // The event names the end that was pulled past: x at 40 has target 0, which is lower, so it is
    // BOUNCE_LEFT; y at -340 with a low end of -300 has a higher target, so it is BOUNCE_TOP.
    if (target.x < position.x)
        dispatchEvent(EventType::BOUNCE_LEFT);
    else if (target.x > position.x)
        dispatchEvent(EventType::BOUNCE_RIGHT);
    if (target.y < position.y)
        dispatchEvent(EventType::BOUNCE_BOTTOM);
    else if (target.y > position.y)
        dispatchEvent(EventType::BOUNCE_TOP);
    m_autoScrolling = true;
    m_bounceElapsed = 0.f;
    m_bounceFrom = position;
    m_bounceTo = target;
    schedule([this](float dt) { stepBounceBack(dt); }, 0.f, kBounceKey);
}

void ScrollView::stepBounceBack(float dt)
{
    m_bounceElapsed += dt;
    // Capping t at 1 keeps a long frame from overshooting, and lets onWheel() finish the spring at
    // once by passing the full duration. Halfway through, at 0.15 s, eased is 0.75, so a pull of
    // 40 is down to 10.
    const float t = std::min(m_bounceElapsed / kBounceDuration, 1.f);
    // Ease out: fast at first, settling at the end.
    const float eased = 1.f - (1.f - t) * (1.f - t);
    setInnerContainerPosition(m_bounceFrom + (m_bounceTo - m_bounceFrom) * eased);
    if (t < 1.f)
        return;
    // Cleared ahead of the event, so the listener sees the spring-back as finished.
    m_autoScrolling = false;
    unschedule(kBounceKey);
    dispatchEvent(EventType::AUTOSCROLL_ENDED);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity)
{
    Layout::visit(renderer, parentToWorld, parentOpacity);
    if (!isVisible() || !m_scrollBarEnabled || !(m_dragging || m_autoScrolling))
        return;
    // Opacities multiply on a scale of 255: 128 under a parent at 128 gives 64.
    const auto opacity = std::uint8_t(unsigned(parentOpacity) * getOpacity() / 255);
    drawScrollBars(renderer, parentToWorld.concat(getNodeToParentTransform()), opacity);
}

void ScrollView::drawScrollBars(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity)
{
    const Size& view = getContentSize();
    const Size& inner = m_inner->getContentSize();
    const Vec2& position = getInnerContainerPosition();
    Color4B color = kScrollBarColor;
    color.a = std::uint8_t(unsigned(color.a) * opacity / 255);
    if (scrollsHorizontally() && inner.width > 0.f) {
        // The bar covers the same share of the view as the view does of the content: 200 of 500
        // gives a length of 80. At position -300 it starts at 120 and ends flush with the view; an
        // over-pull is clamped to the track.
        const float length = view.width * view.width / inner.width;
        const float start = std::clamp(-position.x * view.width / inner.width, 0.f, view.width - length);
        renderer.drawSolidRect(Rect(start, m_scrollBarCorner.y, length, kScrollBarWidth), nodeToWorld, color);
    }
    if (scrollsVertically() && inner.height > 0.f) {
        const float length = view.height * view.height / inner.height;
        // Position 0 shows the bottom of the content, and the bar then starts at the view's bottom
        // edge.
        const float start = std::clamp(-position.y * view.height / inner.height, 0.f, view.height - length);
        renderer.drawSolidRect(Rect(view.width - m_scrollBarCorner.x - kScrollBarWidth, start, kScrollBarWidth, length),
                               nodeToWorld, color);
    }
}

}  // namespace platform::ui
