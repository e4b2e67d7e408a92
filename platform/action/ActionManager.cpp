/*
 * Keeps one element per target with its retained actions in the order they were added, and
 * advances them once per update. The list owns the elements and the map points into them; compact
 * is where entries leave both. While m_updating is above zero, a removal only nulls its slot, so
 * indexes held by outer loops stay valid when a callback enters the manager again.
 */
#include "platform/action/ActionManager.h"

#include <algorithm>

#include "platform/action/Action.h"
#include "platform/scene/Node.h"

namespace platform {

ActionManager::~ActionManager()
{
    // The references are given back without calling stop, so the targets are not touched here.
    for (auto& element : m_elements)
        for (Action* action : element->actions)
            if (action)
                action->release();
}

ActionManager::Element* ActionManager::find(const Node* target) const
{
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? nullptr : it->second;
}

ActionManager::Element& ActionManager::findOrAdd(Node* target)
{
    if (Element* element = find(target))
        return *element;
    auto element = std::make_unique<Element>();
    element->target = target;
    // The plain pointer in the map stays valid when the vector grows, because only the unique_ptr
    // moves and not the element itself.
    m_byTarget[target] = element.get();
    m_elements.push_back(std::move(element));
    return *m_elements.back();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    // The paused argument counts only for a target that has no element yet. A known target keeps
    // its state, so adding an action neither pauses nor wakes it.
    const bool known = find(target) != nullptr;
    Element& element = findOrAdd(target);
    if (!known)
        element.paused = paused;
    action->retain();
    // Listed before it starts, so code run by startWithTarget can already find or remove the
    // action.
    element.actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeFromElement(Element& element, std::size_t index, bool callStop)
{
    Action* action = element.actions[index];
    if (!action)
        return;
    // Null the slot first: stop() may run callbacks that reach the manager again.
    element.actions[index] = nullptr;
    // The raised count makes nested compact calls return at once, so the element survives whatever
    // stop sets off. The release waits until stop has returned, as it may free the action.
    ++m_updating;
    if (callStop)
        action->stop();
    action->release();
    --m_updating;
    compact();
}

void ActionManager::removeAction(Action* action)
{
    if (!action)
        return;
    for (auto& element : m_elements) {
        auto it = std::find(element->actions.begin(), element->actions.end(), action);
        if (it != element->actions.end()) {
            removeFromElement(*element, static_cast<std::size_t>(it - element->actions.begin()), true);
            // Returning at once matters: the removal may have compacted m_elements, which
            // invalidates this loop.
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Element* element = find(target);
    if (!element)
        return;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            removeFromElement(*element, i, true);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    clearTarget(target, true);
}

void ActionManager::dropAllActionsFromTarget(Node* target)
{
    clearTarget(target, false);
}

void ActionManager::clearTarget(Node* target, bool callStop)
{
    Element* element = find(target);
    if (!element)
        return;
    // Index loop: the element may grow while a stop() runs.
    ++m_updating;
    for (std::size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i];
        if (!action)
            continue;
        element->actions[i] = nullptr;
        if (callStop)
            action->stop();
        action->release();
    }
    --m_updating;
    compact();
}

void ActionManager::removeAllActions()
{
    // The targets are copied first, because clearing one can erase its element from the list being
    // walked.
    std::vector<Node*> targets;
    for (auto& element : m_elements)
        targets.push_back(element->target);
    for (Node* target : targets)
        removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (const Element* element = find(target))
        for (Action* action : element->actions)
            if (action && action->getTag() == tag)
                return action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const Element* element = find(target);
    if (!element)
        return 0;
    return static_cast<std::size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                                  [](const Action* action) { return action != nullptr; }));
}

void ActionManager::pauseTarget(Node* target)
{
    // Without an element there is nowhere to keep the flag, so pausing a target that has no
    // actions does nothing; its next action follows the argument of addAction.
    if (Element* element = find(target))
        element->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Element* element = find(target))
        element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    const Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt)
{
    ++m_updating;
    // Hold every target for the whole update: a step may remove a node (its
    // own or another's) and the actions still on the stack must find it alive.
    std::vector<Node*> targets;
    targets.reserve(m_elements.size());
    for (auto& element : m_elements) {
        element->target->retain();
        targets.push_back(element->target);
    }
    for (Node* target : targets) {
        Element* element = find(target);
        if (!element || element->paused)
            continue;
        // Actions added during this update wait for the next one.
        const std::size_t count = element->actions.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Looked up again before each action, so a step that pauses its own target holds back
            // the actions after it.
            element = find(target);
            if (!element || element->paused)
                break;
            Action* action = element->actions[i];
            if (!action)
                continue;
            // Keeps the action alive through its own step, which may remove it and so drop the
            // manager's reference.
            action->retain();
            action->step(dt);
            element = find(target);
            // The slot is compared because step may have removed the action already; a nulled slot
            // was released there and must not be released twice.
            if (element && i < element->actions.size() && element->actions[i] == action && action->isDone())
                removeFromElement(*element, i, true);
            action->release();
        }
    }
    --m_updating;
    compact();
    // Comes last, since a node may be destroyed here. The loop walks a local copy, so calls back
    // into the manager do not disturb it.
    for (Node* target : targets)
        target->release();
}

void ActionManager::compact()
{
    // Nested calls leave their null slots to the outermost operation, which compacts once the
    // count is back at zero.
    if (m_updating > 0)
        return;
    for (auto& element : m_elements)
        std::erase(element->actions, nullptr);
    // Elements keep their paused state only while they hold actions.
    std::erase_if(m_elements, [this](const std::unique_ptr<Element>& element) {
        if (!element->actions.empty())
            return false;
        // The map entry goes together with the element it points at, or find would return freed
        // memory.
        m_byTarget.erase(element->target);
        return true;
    });
}

}  // namespace platform
