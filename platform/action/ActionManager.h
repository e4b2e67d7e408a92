#pragma once
// Runs actions on their target nodes, once per frame, whether the targets are
// visible or not. Actions and targets may be added or removed from inside an
// action's step (a callback, remove-self): removal during an update only
// marks the slot, and targets are held until the update is over.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains and starts `action` on `target`; a paused target's actions wait.
    void addAction(Action* action, Node* target, bool paused);
    // Stops (Action::stop) and drops the action; unknown actions are ignored.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    // Stops and drops every action of the target.
    void removeAllActionsFromTarget(Node* target);
    // Drops the target's actions without stopping them (the target is being destroyed).
    void dropAllActionsFromTarget(Node* target);
    // Stops and drops every action of every target.
    void removeAllActions();
    // First running action of the target with this tag, or null.
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Advances every unpaused action by dt seconds; finished ones stop and go.
    void update(float dt);

private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;  // null slots are removed after an update
        bool paused = false;
    };
    Element* find(const Node* target) const;
    Element& findOrAdd(Node* target);
    void removeFromElement(Element& element, std::size_t index, bool callStop);
    // Takes every action off `target`, stopping each first when `callStop`.
    void clearTarget(Node* target, bool callStop);
    void compact();

    // Elements in the order their targets first got an action, and by target.
    std::vector<std::unique_ptr<Element>> m_elements;
    std::unordered_map<const Node*, Element*> m_byTarget;
    int m_updating = 0;
};

}  // namespace platform
