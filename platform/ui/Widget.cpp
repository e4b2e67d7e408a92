/*
 * Turns raw touch and wheel input into presses, clicks and scrolling for one widget. init() builds
 * two listeners, which are registered while the widget is in the scene. A touch is claimed in
 * onTouchBegan() and tracked by its id until endPress(); each phase goes to the widget ancestors
 * first and to the widget's own callbacks second, so an ancestor can take the press over before
 * the widget reacts. From then on the widget only relays the touch. Callbacks may remove the
 * widget, so the paths that run them hold a reference to it.
 */
#include "platform/ui/Widget.h"

#include <array>

#include "platform/director/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"

namespace platform::ui {

Widget* Widget::create()
{
    return createWithInit<Widget>();
}

Widget::~Widget()
{
    // The listeners' functions hold a plain pointer to this widget, so none may stay registered
    // after it is gone.
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (EventListener* listener : ownListeners())
        if (listener && listener->isRegistered())
            dispatcher->removeEventListener(listener);
}

bool Widget::init()
{
    if (!Node::init())
        return false;
    auto* listener = EventListenerTouchOneByOne::create();
    if (!listener)
        return false;
    listener->setSwallowTouches(true);
    // The functions capture this without owning it; an owning capture would form a cycle with
    // m_listener, and the widget would never be freed.
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    m_listener = listener;
    auto* wheel = EventListenerWheel::create();
    if (!wheel)
        return false;
    wheel->onWheel = [this](const Vec2& location, const Vec2& notches, Event*) { return takeWheel(location, notches); };
    m_wheelListener = wheel;
    return true;
}

void Widget::onEnter()
{
    Node::onEnter();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // The same listeners are reused each time the widget enters the scene; the check keeps one
    // from being added twice.
    for (EventListener* listener : ownListeners())
        if (listener && !listener->isRegistered())
            dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void Widget::onExit()
{
    // A widget leaving the scene drops a press in progress silently.
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (EventListener* listener : ownListeners())
        if (listener && listener->isRegistered())
            dispatcher->removeEventListener(listener);
    // With the id at -1, later phases of the dropped touch no longer match and are ignored.
    // Neither the ancestors nor the callbacks hear a CANCELED.
    m_touchId = -1;
    setHighlighted(false);
    Node::onExit();
}

void Widget::setTouchEnabled(bool enabled)
{
    // Read only when a touch begins or the wheel turns, so a press already under way carries on
    // after switching this off.
    m_touchEnabled = enabled;
}

void Widget::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // Set directly rather than through setHighlighted(), so that onStateChanged() runs once for
    // both changes.
    if (!enabled)
        m_highlighted = false;
    onStateChanged();
}

void Widget::setBright(bool bright)
{
    if (m_bright == bright)
        return;
    m_bright = bright;
    onStateChanged();
}

void Widget::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    onStateChanged();
}

void Widget::setSwallowTouches(bool swallow)
{
    if (m_listener)
        m_listener->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const
{
    return m_listener && m_listener->isSwallowTouches();
}

bool Widget::hitTest(const Vec2& worldPoint) const
{
    // Testing in the widget's own space makes the rectangle follow its position, scale and
    // rotation.
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(Vec2(), getContentSize()).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const
{
    // The walk starts at the parent, so the widget's own clipping does not count. Plain nodes in
    // between are stepped over, and one clipping ancestor that misses the point is enough to
    // refuse it.
    for (Node* node = getParent(); node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->isClippingEnabled() && !widget->hitTest(worldPoint))
            return false;
    }
    return true;
}

bool Widget::isVisibleWithAncestors(const Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

bool Widget::canTakeTouchAt(const Vec2& worldPoint) const
{
    // The cheap flags are tested first; the walks up the tree run only when these hold.
    return m_touchEnabled && m_enabled && isRunning() && isVisibleWithAncestors(this) && hitTest(worldPoint) &&
           isClippingParentContainsPoint(worldPoint);
}

Widget* Widget::getWidgetParent() const
{
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node))
            return widget;
    }
    return nullptr;
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    // The sender stays the widget that was touched, however far up the report travels, so any
    // ancestor can cancel the right press.
    if (Widget* parent = getWidgetParent())
        parent->interceptTouchEvent(type, sender, touch);
}

void Widget::cancelTouchByParent()
{
    if (m_touchId < 0 || m_cancelledByParent)
        return;
    // The flag is set before the callback runs, so CANCELED is sent once per press. m_touchId is
    // kept on purpose: later moves must still match it to reach the ancestor that is now dragging.
    m_cancelledByParent = true;
    setHighlighted(false);
    notify(TouchEventType::CANCELED);
}

void Widget::propagate(TouchEventType type, Touch* touch)
{
    // This holds back only the widget's own phases; reports arriving from its children still pass
    // through interceptTouchEvent().
    if (!m_propagateTouchEvents)
        return;
    if (Widget* parent = getWidgetParent())
        parent->interceptTouchEvent(type, this, touch);
}

void Widget::notify(TouchEventType type)
{
    // The callback may remove this widget from the scene; keep it alive until we return.
    RefPtr<Widget> keep(this);
    // A click is heard in this order: onClicked(), the touch callback with ENDED, then the click
    // callback. Each callback is copied before the call because it may replace itself while
    // running.
    if (type == TouchEventType::ENDED)
        onClicked();
    if (m_touchCallback) {
        auto callback = m_touchCallback;
        callback(this, type);
    }
    if (type == TouchEventType::ENDED && m_clickCallback) {
        auto callback = m_clickCallback;
        callback(this);
    }
}

bool Widget::onTouchBegan(Touch* touch, Event*)
{
    // One touch at a time: while an id is held, a second finger is refused.
    if (m_touchId >= 0 || !canTakeTouchAt(touch->getLocation()))
        return false;
    RefPtr<Widget> keep(this);
    m_touchId = touch->getId();
    m_cancelledByParent = false;
    setHighlighted(true);
    propagate(TouchEventType::BEGAN, touch);
    // Telling the ancestors may have cancelled the press or taken the widget out of the scene; its
    // own callback then hears no BEGAN. The touch stays claimed either way.
    if (m_touchId >= 0 && !m_cancelledByParent)
        notify(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*)
{
    if (touch->getId() != m_touchId)
        return;
    RefPtr<Widget> keep(this);
    propagate(TouchEventType::MOVED, touch);
    if (m_touchId < 0 || m_cancelledByParent)
        return;
    // Sliding off the widget removes the highlight without ending the press; sliding back restores
    // it.
    setHighlighted(hitTest(touch->getLocation()) && isClippingParentContainsPoint(touch->getLocation()));
    notify(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*)
{
    if (touch->getId() != m_touchId)
        return;
    const bool inside = hitTest(touch->getLocation()) && isClippingParentContainsPoint(touch->getLocation());
    endPress(touch, !inside);
}

void Widget::onTouchCancelled(Touch* touch, Event*)
{
    if (touch->getId() != m_touchId)
        return;
    endPress(touch, true);
}

void Widget::endPress(Touch* touch, bool cancelled)
{
    RefPtr<Widget> keep(this);
    // Saved before the reset, as it decides whether the callbacks are told below. The ancestors
    // hear the end in both cases, because a scrolling parent needs it to finish its drag; the
    // widget's callbacks have already had CANCELED.
    const bool takenOver = m_cancelledByParent;
    m_touchId = -1;
    m_cancelledByParent = false;
    setHighlighted(false);
    propagate(cancelled ? TouchEventType::CANCELED : TouchEventType::ENDED, touch);
    if (!takenOver)
        notify(cancelled ? TouchEventType::CANCELED : TouchEventType::ENDED);
}

std::array<EventListener*, 2> Widget::ownListeners() const
{
    return {m_listener.get(), m_wheelListener.get()};
}

bool Widget::onWheel(const Vec2&)
{
    return false;
}

bool Widget::takeWheel(const Vec2& location, const Vec2& notches)
{
    if (!canTakeTouchAt(location))
        return false;
    RefPtr<Widget> keep(this);
    for (Widget* widget = this; widget; widget = widget->getWidgetParent()) {
        // This widget was tested above, so only ancestors are tested here. The first whose
        // onWheel() returns true ends the search: an inner view whose content fits passes the turn
        // to an outer one.
        if ((widget == this || widget->canTakeTouchAt(location)) && widget->onWheel(notches))
            return true;
    }
    // Under the pointer, this widget covers what lies behind it, as it does for a touch.
    return isSwallowTouches();
}

Texture* Widget::loadPicture(const std::string& name, TextureResType type)
{
    if (name.empty())
        return nullptr;
    TextureCache* cache = TextureCache::getInstance();
    // PLIST only looks the name up among cached textures, while LOCAL goes through addImage().
    return type == TextureResType::PLIST ? cache->getTextureForKey(name) : cache->addImage(name);
}

void Widget::drawPicture(Renderer& renderer, Texture& texture, const Size& size, const AffineTransform& nodeToWorld,
                         const Color3B& color, std::uint8_t opacity)
{
    // The source is measured in texture pixels and the target in node units, so the picture
    // stretches to `size` whatever its resolution.
    const Rect source(0.f, 0.f, float(texture.getPixelsWide()), float(texture.getPixelsHigh()));
    renderer.drawTexture(texture, source, Rect(Vec2(), size), nodeToWorld, Color4B{color.r, color.g, color.b, opacity});
}

}  // namespace platform::ui
