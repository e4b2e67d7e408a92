/*
 * Collects input in a queue and hands it to listeners once per frame. dispatchQueuedInput() takes
 * the queue, groups neighbouring touch points into batches, and gives each batch, key, text or
 * wheel event to the listeners in the order built by ordered(). Handlers may add, remove or pause
 * listeners while this goes on: each dispatch works on a retained snapshot, canReceive() is asked
 * again before delivery, and removed listeners are erased from the list only when no dispatch is
 * running. Touch objects are kept by finger id from the began phase to the ended or cancelled one.
 */
#include "platform/input/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/director/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

enum class Phase { Began, Moved, Ended, Cancelled };

enum class Kind { Touch, KeyPressed, KeyReleased, TextInput, TextEditing, Wheel };

// One record serves all kinds of input. The queue functions fill it by position, so the order of
// the members must match their initializer lists.
struct QueuedInput {
    Kind kind = Kind::Touch;
    // Has a meaning for touches only; the other kinds carry Began as a filler.
    Phase phase = Phase::Began;
    int id = 0;
    Vec2 location;
    KeyCode key = KeyCode::NONE;
    unsigned modifiers = KEY_MODIFIER_NONE;
    std::string text;
    Vec2 notches;
};

// Holds the listeners of one dispatch so none is freed while it runs.
class ListenerSnapshot {
public:
    // The list is fixed at this point, so a listener added by a handler first hears the next
    // event, not the current one.
    explicit ListenerSnapshot(std::vector<EventListener*> listeners) : m_listeners(std::move(listeners))
    {
        for (EventListener* listener : m_listeners)
            listener->retain();
    }
    ~ListenerSnapshot()
    {
        for (EventListener* listener : m_listeners)
            listener->release();
    }
    ListenerSnapshot(const ListenerSnapshot&) = delete;
    ListenerSnapshot& operator=(const ListenerSnapshot&) = delete;
    const std::vector<EventListener*>& get() const { return m_listeners; }

private:
    std::vector<EventListener*> m_listeners;
};

bool isDescendantOrSelf(const Node* node, const Node* ancestor)
{
    for (const Node* n = node; n; n = n->getParent())
        if (n == ancestor)
            return true;
    return false;
}

}  // namespace

// Removal has two steps: unregister() takes a listener out of service at once, and
// eraseUnregistered() later drops it from the list with its reference. In between,
// unregisteredListed counts the entries that still wait.
struct EventDispatcher::Impl {
    std::vector<EventListener*> listeners;  // retained, in registration order
    // The registered scene-graph listeners of each node, so entering and
    // leaving a node does not walk every listener of the app.
    std::unordered_map<const Node*, std::vector<EventListener*>> registeredByNode;
    // Listed listeners that were unregistered and wait to be erased.
    std::size_t unregisteredListed = 0;
    // A depth and not a flag, so a dispatch started from inside a handler does not allow erasing
    // while the outer one still runs.
    int dispatching = 0;
    std::vector<QueuedInput> queue;
    // A finger keeps the same Touch object through its moves, so handlers can follow it by pointer
    // as well as by id.
    std::map<int, Touch*> touches;  // retained, by id

    ~Impl()
    {
        for (EventListener* listener : listeners)
            listener->release();
        for (auto& entry : touches)
            entry.second->release();
    }

    void add(EventListener* listener)
    {
        // The new reference is taken before the stale entry's one is released below, so the count
        // cannot reach zero in between.
        listener->retain();
        listener->setRegistered(true);
        // One removed earlier in this dispatch is still listed: it takes a fresh place, not a second one.
        if (unregisteredListed > 0) {
            auto stale = std::find(listeners.begin(), listeners.end(), listener);
            if (stale != listeners.end()) {
                listeners.erase(stale);
                listener->release();
                --unregisteredListed;
            }
        }
        listeners.push_back(listener);
        if (const Node* node = listener->getAssociatedNode())
            registeredByNode[node].push_back(listener);
    }

    // The listener must be registered, or the count of waiting entries goes wrong. It leaves the
    // node index at once but stays in the listeners vector, which lets callers walk that vector
    // while unregistering.
    void unregister(EventListener* listener)
    {
        listener->setRegistered(false);
        ++unregisteredListed;
        const Node* node = listener->getAssociatedNode();
        if (!node)
            return;
        auto found = registeredByNode.find(node);
        if (found == registeredByNode.end())
            return;
        std::erase(found->second, listener);
        // Empty entries are dropped so that the index holds no key for a node without listeners,
        // which may be freed later.
        if (found->second.empty())
            registeredByNode.erase(found);
    }

    void remove(EventListener* listener)
    {
        if (!listener || !listener->isRegistered())
            return;
        unregister(listener);
        eraseUnregistered();
    }

    // The registered listeners of `node` (and of its descendants when `recursive`).
    std::vector<EventListener*> registeredFor(const Node* node, bool recursive) const
    {
        // One node is a lookup in the index, while the recursive form walks the whole list and
        // climbs each owner's parents. Both return a copy, so the caller may unregister the
        // results while looping over them.
        if (!recursive) {
            auto found = registeredByNode.find(node);
            return found == registeredByNode.end() ? std::vector<EventListener*>() : found->second;
        }
        std::vector<EventListener*> result;
        for (EventListener* listener : listeners) {
            const Node* owner = listener->getAssociatedNode();
            if (listener->isRegistered() && owner && isDescendantOrSelf(owner, node))
                result.push_back(listener);
        }
        return result;
    }

    // Unregistered listeners stay in the list while a dispatch walks it.
    void eraseUnregistered()
    {
        if (dispatching > 0 || unregisteredListed == 0)
            return;
        unregisteredListed = 0;
        // Releases wait until the list is compact again, because a last release runs destructor
        // code that could come back to this dispatcher.
        std::vector<EventListener*> gone;
        std::erase_if(listeners, [&](EventListener* listener) {
            if (listener->isRegistered())
                return false;
            gone.push_back(listener);
            return true;
        });
        for (EventListener* listener : gone)
            listener->release();
    }

    // Asked right before delivery and not only when the order is built, because an earlier handler
    // may have removed, disabled or paused the listener or changed the scene. Listeners without a
    // node skip the scene checks and so also work when no scene runs.
    static bool canReceive(const EventListener* listener)
    {
        if (!listener->isRegistered() || !listener->isEnabled() || listener->isPaused())
            return false;
        const Node* node = listener->getAssociatedNode();
        if (!node)
            return true;
        Scene* running = Director::getInstance()->getRunningScene();
        return node->isRunning() && running && node->getScene() == running;
    }

    // Negative fixed priorities, then scene-graph listeners front-most node
    // first, then the other fixed priorities.
    std::vector<EventListener*> ordered() const
    {
        // Built anew for each event, so changes made by one handler count for the next event.
        // Fixed priorities 5, -2 and 0 plus some node listeners come out as -2, the node
        // listeners, 0, 5.
        std::vector<EventListener*> before, after;
        std::unordered_map<const Node*, std::vector<EventListener*>> byNode;
        for (EventListener* listener : listeners) {
            if (!listener->isRegistered())
                continue;
            if (const Node* node = listener->getAssociatedNode())
                byNode[node].push_back(listener);
            else if (listener->getFixedPriority() < 0)
                before.push_back(listener);
            else
                after.push_back(listener);
        }
        auto byPriority = [](const EventListener* a, const EventListener* b) {
            return a->getFixedPriority() < b->getFixedPriority();
        };
        // A stable sort keeps listeners of equal priority in registration order.
        std::stable_sort(before.begin(), before.end(), byPriority);
        std::stable_sort(after.begin(), after.end(), byPriority);
        std::vector<EventListener*> result = before;
        if (Scene* running = Director::getInstance()->getRunningScene(); running && !byNode.empty()) {
            std::vector<Node*> drawOrder;
            running->collectInDrawOrder(drawOrder);
            // What is drawn last lies in front, so the draw order is walked backwards. Listeners
            // whose node is not part of the running scene are not found here and drop out of the
            // result.
            for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
                auto found = byNode.find(*it);
                if (found != byNode.end())
                    result.insert(result.end(), found->second.begin(), found->second.end());
            }
        }
        result.insert(result.end(), after.begin(), after.end());
        return result;
    }

    void dispatchTouches(Phase phase, const std::vector<Touch*>& batch)
    {
        // A listener that was paused when its finger lifted still holds the claim on that id.
        // Without this step it would get the moves of the next finger with the same id even after
        // refusing its began.
        if (phase == Phase::Began) {
            // A new finger with a reused id belongs to nobody yet.
            for (EventListener* listener : listeners)
                if (auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener))
                    for (Touch* touch : batch)
                        std::erase(one->claimedTouches, touch->getId());
        }
        ListenerSnapshot snapshot(ordered());
        // Filled anew in every phase: a claiming listener that swallows hides the moves and the
        // end from those behind it too, just as it hid the began.
        std::set<int> swallowed;
        Event event;
        for (EventListener* listener : snapshot.get()) {
            if (!canReceive(listener))
                continue;
            if (auto* one = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
                for (Touch* touch : batch) {
                    // The second check is needed inside the batch, since the handler for one touch
                    // may remove or pause the listener before the next touch.
                    if (swallowed.count(touch->getId()) || !canReceive(listener))
                        continue;
                    if (deliverOne(*one, phase, touch, event) && one->isSwallowTouches())
                        swallowed.insert(touch->getId());
                }
            } else if (auto* all = dynamic_cast<EventListenerTouchAllAtOnce*>(listener)) {
                // Gets the touches that no listener in front has swallowed, and swallows none
                // itself.
                std::vector<Touch*> remaining;
                for (Touch* touch : batch)
                    if (!swallowed.count(touch->getId()))
                        remaining.push_back(touch);
                if (!remaining.empty())
                    deliverAll(*all, phase, remaining, event);
            }
            // Looked at after the listener has had its whole batch, so stopping the event affects
            // the listeners behind it and not its own remaining touches.
            if (event.isStopped())
                break;
        }
    }

    // Returns whether the listener holds (claimed) the touch.
    static bool deliverOne(EventListenerTouchOneByOne& listener, Phase phase, Touch* touch, Event& event)
    {
        const int id = touch->getId();
        if (phase == Phase::Began) {
            // A listener without a began handler cannot claim a touch, so it gets none of the
            // later phases either.
            if (!listener.onTouchBegan || !listener.onTouchBegan(touch, &event))
                return false;
            listener.claimedTouches.push_back(id);
            return true;
        }
        auto claimed = std::find(listener.claimedTouches.begin(), listener.claimedTouches.end(), id);
        if (claimed == listener.claimedTouches.end())
            return false;
        if (phase == Phase::Moved) {
            if (listener.onTouchMoved)
                listener.onTouchMoved(touch, &event);
            // True even without a move handler: the touch is still claimed, so swallowing
            // continues to apply.
            return true;
        }
        // The claim goes before the callback runs, because the handler may change claimedTouches
        // and leave this iterator invalid.
        listener.claimedTouches.erase(claimed);
        if (phase == Phase::Ended && listener.onTouchEnded)
            listener.onTouchEnded(touch, &event);
        if (phase == Phase::Cancelled && listener.onTouchCancelled)
            listener.onTouchCancelled(touch, &event);
        return true;
    }

    static void deliverAll(EventListenerTouchAllAtOnce& listener, Phase phase, const std::vector<Touch*>& touches,
                           Event& event)
    {
        const auto& handler = phase == Phase::Began   ? listener.onTouchesBegan
                              : phase == Phase::Moved ? listener.onTouchesMoved
                              : phase == Phase::Ended ? listener.onTouchesEnded
                                                      : listener.onTouchesCancelled;
        if (handler)
            handler(touches, &event);
    }

    void dispatchKeyboard(const QueuedInput& input)
    {
        // Keys and text have no claims or swallowing. Every keyboard listener able to receive gets
        // the event in turn until one stops it.
        ListenerSnapshot snapshot(ordered());
        EventKeyboard event(input.modifiers);
        for (EventListener* listener : snapshot.get()) {
            auto* keyboard = dynamic_cast<EventListenerKeyboard*>(listener);
            if (!keyboard || !canReceive(listener))
                continue;
            if (input.kind == Kind::KeyPressed && keyboard->onKeyPressed)
                keyboard->onKeyPressed(input.key, &event);
            else if (input.kind == Kind::KeyReleased && keyboard->onKeyReleased)
                keyboard->onKeyReleased(input.key, &event);
            else if (input.kind == Kind::TextInput && keyboard->onTextInput)
                keyboard->onTextInput(input.text, &event);
            else if (input.kind == Kind::TextEditing && keyboard->onTextEditing)
                keyboard->onTextEditing(input.text, &event);
            if (event.isStopped())
                break;
        }
    }

    // Front-most first, until one takes it.
    void dispatchWheel(const QueuedInput& input)
    {
        ListenerSnapshot snapshot(ordered());
        Event event;
        for (EventListener* listener : snapshot.get()) {
            auto* wheel = dynamic_cast<EventListenerWheel*>(listener);
            if (!wheel || !wheel->onWheel || !canReceive(listener))
                continue;
            // Returning true takes the wheel event, and stopping the event ends the walk in the
            // same way.
            if (wheel->onWheel(input.location, input.notches, &event) || event.isStopped())
                break;
        }
    }

    // Turns queued points into Touch objects and returns the batch to deliver.
    std::vector<Touch*> prepareBatch(Phase phase, const std::vector<const QueuedInput*>& inputs)
    {
        std::vector<Touch*> batch;
        for (const QueuedInput* input : inputs) {
            auto it = touches.find(input->id);
            if (phase == Phase::Began) {
                // The finger's earlier end was not seen. The old Touch is dropped without an ended
                // or cancelled call, and the new press starts with a fresh object.
                if (it != touches.end()) {
                    it->second->release();
                    touches.erase(it);
                }
                // The reference from new belongs to the touches map, so there is no retain here.
                Touch* touch = new Touch();
                touch->setTouchInfo(input->id, input->location, true);
                touches.emplace(input->id, touch);
                batch.push_back(touch);
            } else if (it != touches.end()) {
                it->second->setTouchInfo(input->id, input->location, false);
                batch.push_back(it->second);
            }
        }
        return batch;
    }

    void finishTouches(Phase phase, const std::vector<Touch*>& batch)
    {
        if (phase != Phase::Ended && phase != Phase::Cancelled)
            return;
        for (Touch* touch : batch) {
            auto it = touches.find(touch->getId());
            // Compares the object as well as the id, so a Touch that took over the id during the
            // dispatch is left in place.
            if (it != touches.end() && it->second == touch) {
                touches.erase(it);
                touch->release();
            }
        }
    }
};

EventDispatcher::EventDispatcher() : m_impl(new Impl()) {}

EventDispatcher::~EventDispatcher()
{
    delete m_impl;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    // A listener that is already registered is left as it is; it has to be removed before it can
    // move to another node or priority.
    if (!listener || !node || listener->isRegistered())
        return;
    listener->setAssociatedNode(node);
    // A listener added before its node is running starts paused and hears nothing until
    // resumeEventListenersForTarget() lifts that.
    listener->setPaused(!node->isRunning());
    m_impl->add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    if (!listener || listener->isRegistered())
        return;
    // Clears a node left from an earlier registration, since ordered() and canReceive() tell the
    // two sorts of listener apart by it.
    listener->setAssociatedNode(nullptr);
    listener->setFixedPriority(priority);
    listener->setPaused(false);
    m_impl->add(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    m_impl->remove(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    for (EventListener* listener : m_impl->registeredFor(node, recursive))
        m_impl->unregister(listener);
    // One pass for the whole group; when called from a handler it does nothing and the running
    // dispatch erases them at its end.
    m_impl->eraseUnregistered();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    for (EventListener* listener : m_impl->registeredFor(node, recursive))
        listener->setPaused(true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    for (EventListener* listener : m_impl->registeredFor(node, recursive))
        listener->setPaused(false);
}

void EventDispatcher::removeAllEventListeners()
{
    for (EventListener* listener : m_impl->listeners)
        if (listener->isRegistered())
            m_impl->unregister(listener);
    m_impl->eraseUnregistered();
}

void EventDispatcher::queueTouchBegan(int id, const Vec2& location)
{
    m_impl->queue.push_back({Kind::Touch, Phase::Began, id, location, KeyCode::NONE, KEY_MODIFIER_NONE, {}, {}});
}

void EventDispatcher::queueTouchMoved(int id, const Vec2& location)
{
    m_impl->queue.push_back({Kind::Touch, Phase::Moved, id, location, KeyCode::NONE, KEY_MODIFIER_NONE, {}, {}});
}

void EventDispatcher::queueTouchEnded(int id, const Vec2& location)
{
    m_impl->queue.push_back({Kind::Touch, Phase::Ended, id, location, KeyCode::NONE, KEY_MODIFIER_NONE, {}, {}});
}

void EventDispatcher::queueTouchCancelled(int id, const Vec2& location)
{
    m_impl->queue.push_back({Kind::Touch, Phase::Cancelled, id, location, KeyCode::NONE, KEY_MODIFIER_NONE, {}, {}});
}

void EventDispatcher::queueKeyPressed(KeyCode key, unsigned modifiers)
{
    m_impl->queue.push_back({Kind::KeyPressed, Phase::Began, 0, Vec2(), key, modifiers, {}, {}});
}

void EventDispatcher::queueKeyReleased(KeyCode key, unsigned modifiers)
{
    m_impl->queue.push_back({Kind::KeyReleased, Phase::Began, 0, Vec2(), key, modifiers, {}, {}});
}

void EventDispatcher::queueWheel(const Vec2& location, const Vec2& notches)
{
    m_impl->queue.push_back({Kind::Wheel, Phase::Began, 0, location, KeyCode::NONE, KEY_MODIFIER_NONE, {}, notches});
}

void EventDispatcher::queueTextInput(const std::string& utf8)
{
    m_impl->queue.push_back({Kind::TextInput, Phase::Began, 0, Vec2(), KeyCode::NONE, KEY_MODIFIER_NONE, utf8, {}});
}

void EventDispatcher::queueTextEditing(const std::string& utf8)
{
    m_impl->queue.push_back({Kind::TextEditing, Phase::Began, 0, Vec2(), KeyCode::NONE, KEY_MODIFIER_NONE, utf8, {}});
}

void EventDispatcher::dispatchQueuedInput()
{
    std::vector<QueuedInput> queue;
    // Input queued by a handler goes to the member queue and waits for the next call. The local
    // vector therefore does not grow, and the references and pointers into it below stay valid.
    // When disabled, the input taken here is dropped and not saved for later.
    queue.swap(m_impl->queue);
    if (!m_enabled)
        return;
    ++m_impl->dispatching;
    std::size_t i = 0;
    while (i < queue.size()) {
        const QueuedInput& first = queue[i];
        if (first.kind == Kind::Wheel) {
            m_impl->dispatchWheel(first);
            ++i;
            continue;
        }
        if (first.kind != Kind::Touch) {
            m_impl->dispatchKeyboard(first);
            ++i;
            continue;
        }
        // Consecutive points of one phase, one per finger, arrive together.
        std::vector<const QueuedInput*> group;
        std::set<int> ids;
        // Began 0, Began 1, Moved 0, Moved 0 gives three batches: both presses together, then each
        // move alone. A repeated id must start a new batch because a Touch holds one current
        // position, and the first move would otherwise be lost.
        while (i < queue.size() && queue[i].kind == Kind::Touch && queue[i].phase == first.phase &&
               !ids.count(queue[i].id)) {
            ids.insert(queue[i].id);
            group.push_back(&queue[i]);
            ++i;
        }
        std::vector<Touch*> batch = m_impl->prepareBatch(first.phase, group);
        // The batch holds its own references, because finishTouches() or a nested dispatch may
        // drop the map's reference while the batch is still in use.
        for (Touch* touch : batch)
            touch->retain();
        if (!batch.empty())
            m_impl->dispatchTouches(first.phase, batch);
        // Runs after delivery, so the Touch is still in the map while the ended and cancelled
        // handlers run.
        m_impl->finishTouches(first.phase, batch);
        for (Touch* touch : batch)
            touch->release();
    }
    --m_impl->dispatching;
    // Has to follow the decrement, because it does nothing while the count is above zero.
    m_impl->eraseUnregistered();
}

void EventDispatcher::discardQueuedInput()
{
    // Clears waiting input only; touches already begun and the claims on them stay as they are.
    m_impl->queue.clear();
}

}  // namespace platform
