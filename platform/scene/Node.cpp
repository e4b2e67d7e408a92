/*
 * Keeps a tree of retained children sorted in draw order and derives transforms, opacity and
 * running state from it. A child added to a running parent enters at once; a removed one exits, is
 * cleaned up if asked, and is then released. Drawing walks down the tree, handing each node's
 * world transform and opacity to its children. Actions, timers and listeners live in the
 * Director's managers under the node's pointer, so the node tells them when it pauses, resumes or
 * goes away.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/action/Action.h"
#include "platform/action/ActionManager.h"
#include "platform/director/Director.h"
#include "platform/director/Scheduler.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

// Arrival numbers order siblings of equal z; one counter for every node keeps
// the order of adds (and of z changes) total.
std::uint64_t nextOrderOfArrival()
{
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

Node* Node::create()
{
    Node* node = new (std::nothrow) Node();
    // The node joins the autorelease pool only after init() succeeds, so a failed one can be
    // deleted directly.
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

Node::~Node()
{
    // The managers know this node by raw pointer, so its work is withdrawn before anything else is
    // torn down.
    stopOwnWork(false);
    for (Node* child : m_children) {
        // Another holder may keep the child alive, and its parent pointer must not outlive this
        // node. Children get no exit or cleanup callbacks here.
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    if (m_userObject)
        m_userObject->release();
}

bool Node::init()
{
    return true;
}

void Node::markTransformDirty()
{
    // Marked before the callback, so an override that asks for the transform gets the new one.
    m_transformDirty = true;
    onTransformChanged();
}

void Node::setPosition(const Vec2& position)
{
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    m_anchorPoint = anchor;
    markTransformDirty();
}

void Node::setContentSize(const Size& size)
{
    m_contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY)
{
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setLocalZOrder(int z)
{
    m_localZOrder = z;
    // Renewed even when z stays the same, which moves the node in front of its siblings of equal
    // z. Without a parent the value is just kept, for an addChild() that names no z.
    m_orderOfArrival = nextOrderOfArrival();
    if (m_parent)
        m_parent->placeChildByOrder(this);
}

std::uint8_t Node::getDisplayedOpacity() const
{
    unsigned opacity = m_opacity;
    // Integer division rounds down at each level: 128 under a parent of 128 gives 128 * 128 / 255
    // = 64.
    for (const Node* p = m_parent; p; p = p->m_parent)
        opacity = opacity * p->m_opacity / 255;
    return static_cast<std::uint8_t>(opacity);
}

void Node::setUserObject(Ref* object)
{
    // Retained before the old object is released, so setting the same object again cannot destroy
    // it.
    if (object)
        object->retain();
    if (m_userObject)
        m_userObject->release();
    m_userObject = object;
}

void Node::addChild(Node* child)
{
    // The arguments are evaluated before insertChild() rejects a null child, hence the null tests
    // in these overloads.
    addChild(child, child ? child->m_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder)
{
    insertChild(child, localZOrder, child ? child->m_tag : INVALID_TAG, child ? child->m_name : std::string());
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    insertChild(child, localZOrder, tag, child ? child->m_name : std::string());
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    insertChild(child, localZOrder, child ? child->m_tag : INVALID_TAG, name);
}

void Node::insertChild(Node* child, int localZOrder, int tag, const std::string& name)
{
    // A null child or one that already has a parent is a caller error; ignore it.
    if (!child || child->m_parent || child == this)
        return;
    // The parent's own reference, given back by detachChild() or the destructor.
    child->retain();
    child->m_parent = this;
    child->m_tag = tag;
    child->m_name = name;
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = nextOrderOfArrival();
    insertInOrder(child);
    // Parent, tag, name and place are set by now, so the enter callbacks see them. Under a parent
    // that is not running, the child enters later with the parent's onEnter().
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::placeChildByOrder(Node* child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    // Taken out before the new place is sought, as the binary search needs the remaining list to
    // be sorted.
    m_children.erase(it);
    insertInOrder(child);
}

void Node::insertInOrder(Node* child)
{
    const auto drawsBefore = [](const Node* a, const Node* b) {
        if (a->m_localZOrder != b->m_localZOrder)
            return a->m_localZOrder < b->m_localZOrder;
        return a->m_orderOfArrival < b->m_orderOfArrival;
    };
    // The child has the newest arrival, so it goes after every sibling of its
    // z: at the end when no sibling has a higher z, as for the tiles of a map
    // or the nodes of a screen, where a search and a move would make loading
    // quadratic.
    if (m_children.empty() || !drawsBefore(child, m_children.back())) {
        m_children.push_back(child);
        return;
    }
    // With siblings at z 0, 0 and 5, a new child of z 0 fails the quick test against 5 and lands
    // at index 2.
    m_children.insert(std::upper_bound(m_children.begin(), m_children.end(), child, drawsBefore), child);
}

Node* Node::getChildByTag(int tag) const
{
    // Direct children only; among equal tags the first in draw order wins.
    for (Node* child : m_children)
        if (child->m_tag == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : m_children)
        if (child->m_name == name)
            return child;
    return nullptr;
}

Scene* Node::getScene() const
{
    const Node* root = this;
    while (root->m_parent)
        root = root->m_parent;
    // Null when the topmost node is not a Scene, as in a tree that is not shown yet.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end())
        detachChild(child, static_cast<std::size_t>(it - m_children.begin()), cleanup);
}

// `index` must be the child's place in the list. The child leaves the list before its callbacks
// run, but keeps its parent pointer until they are done, so they can still reach the parent.
void Node::detachChild(Node* child, std::size_t index, bool cleanup)
{
    // Keep the child alive through its exit callbacks, which may remove more nodes.
    child->retain();
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child's actions, timers and listeners stay paused from onExit() and
    // resume when it is added again.
    if (cleanup)
        child->cleanup();
    child->m_parent = nullptr;
    // One release for the parent's reference and one for the temporary one taken above; the last
    // may destroy the child.
    child->release();
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // The list is read afresh each round, since exit callbacks may change it. Taking the last
    // child means that no others have to be moved.
    while (!m_children.empty())
        detachChild(m_children.back(), m_children.size() - 1, cleanup);
}

std::vector<Node*> Node::getChildrenInDrawOrder() const
{
    // The stored list is already sorted; the caller gets a copy it can walk while the tree
    // changes.
    return m_children;
}

void Node::collectInDrawOrder(std::vector<Node*>& out)
{
    std::size_t i = 0;
    // The same split as in visit(), with `i` carried into the second loop, but hidden nodes are
    // collected too.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i)
        m_children[i]->collectInDrawOrder(out);
    out.push_back(this);
    for (; i < m_children.size(); ++i)
        m_children[i]->collectInDrawOrder(out);
}

AffineTransform Node::getNodeToParentTransform() const
{
    if (m_transformDirty) {
        // Clockwise on screen with y up: a positive angle turns +x towards -y.
        const double radians = static_cast<double>(m_rotation) * std::numbers::pi / 180.0;
        const float cosR = static_cast<float>(std::cos(radians));
        const float sinR = static_cast<float>(std::sin(radians));
        AffineTransform t;
        // At 90 degrees and scale 1, a = 0 and b = -1, so the point (1, 0) turns to (0, -1),
        // downwards.
        t.a = cosR * m_scaleX;
        t.b = -sinR * m_scaleX;
        t.c = sinR * m_scaleY;
        t.d = cosR * m_scaleY;
        const float ax = m_anchorPoint.x * m_contentSize.width;
        const float ay = m_anchorPoint.y * m_contentSize.height;
        // Places the anchor point exactly on the position. Size 100 x 50, anchor (0.5, 0.5), scale
        // 2 and position (200, 100) without rotation give tx = 200 - 2 * 50 = 100 and ty = 100 - 2
        // * 25 = 50.
        t.tx = m_position.x - (t.a * ax + t.c * ay);
        t.ty = m_position.y - (t.b * ax + t.d * ay);
        m_transform = t;
        m_transformDirty = false;
    }
    return m_transform;
}

AffineTransform Node::getParentToNodeTransform() const
{
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform goes in front, so the node's own applies first and the root's
    // last. The product is not cached; each call walks up to the root.
    for (const Node* p = m_parent; p; p = p->m_parent)
        t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const
{
    // In the parent's space, from the content size alone; children that reach beyond it do not
    // count.
    return getNodeToParentTransform().applyToRect(Rect(Vec2(), m_contentSize));
}

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    // On a node that is not running or is paused the action starts paused, until resume(), which
    // onEnter() also calls.
    Director::getInstance()->getActionManager()->addAction(action, this, !m_running || m_paused);
    return action;
}

void Node::stopAllActions()
{
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate()
{
    // The callback captures `this` unretained and relies on stopOwnWork() to unschedule it before
    // the node is gone.
    Director::getInstance()->getScheduler()->scheduleUpdate(
        this, [this](float dt) { update(dt); }, !m_running || m_paused);
}

void Node::unscheduleUpdate()
{
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key)
{
    Director::getInstance()->getScheduler()->schedule(callback, this, interval, repeat, delay, !m_running || m_paused,
                                                      key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    schedule(callback, interval, REPEAT_FOREVER, 0.f, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    // No repeats after the first run, so the interval of 0 plays no part.
    schedule(callback, 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key)
{
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return Director::getInstance()->getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks()
{
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void Node::pause()
{
    // Affects this node alone, not its children. The flag also makes work added during the pause
    // start paused.
    m_paused = true;
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    director->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    m_paused = false;
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    director->getEventDispatcher()->resumeEventListenersForTarget(this);
}

void Node::onEnter()
{
    // Set first, so a child added by an enter callback enters through insertChild(); the running
    // test below then keeps it from entering twice.
    m_running = true;
    // A copy: an enter callback may add or remove siblings.
    const std::vector<Node*> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this && !child->m_running)
            child->onEnter();
    // Comes after the children have entered, and also lifts a pause() made before the node
    // entered.
    resume();
}

void Node::onEnterTransitionDidFinish()
{
    const std::vector<Node*> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    const std::vector<Node*> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this)
            child->onExitTransitionDidStart();
}

void Node::onExit()
{
    // Work is paused rather than removed, so a node taken out without cleanup can carry on later.
    pause();
    m_running = false;
    const std::vector<Node*> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this && child->m_running)
            child->onExit();
}

void Node::cleanup()
{
    stopOwnWork(true);
    const std::vector<Node*> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this)
            child->cleanup();
}

void Node::stopOwnWork(bool stopActions)
{
    Director* director = Director::getInstance();
    // cleanup() passes true and the destructor false; the two differ only in the call that removes
    // the actions.
    if (stopActions)
        director->getActionManager()->removeAllActionsFromTarget(this);
    else
        director->getActionManager()->dropAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity)
{
    // Hides the whole subtree, since the children are reached only through this call.
    if (!m_visible)
        return;
    const AffineTransform nodeToWorld = parentToWorld.concat(getNodeToParentTransform());
    const auto opacity = static_cast<std::uint8_t>(unsigned(parentOpacity) * m_opacity / 255);
    // Children below zero go behind the node's own content.
    std::size_t i = 0;
    // Relies on the list being sorted by z: the first loop stops at the first child of z 0 or
    // more, and the second goes on from there. The list is walked directly, not as a copy, so
    // drawing must not add or remove children.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i)
        m_children[i]->visit(renderer, nodeToWorld, opacity);
    draw(renderer, nodeToWorld, opacity);
    for (; i < m_children.size(); ++i)
        m_children[i]->visit(renderer, nodeToWorld, opacity);
}

void Node::draw(Renderer&, const AffineTransform&, std::uint8_t) {}

void Node::visit(Renderer& renderer)
{
    // Starting point for the root of a tree: no outer transform, full opacity.
    visit(renderer, AffineTransform::identity(), 255);
}

}  // namespace platform
