#pragma once
// Base classes of actions. An action runs on a target node through the
// ActionManager; an interval action completes, and its callbacks run, on the
// frame where its elapsed time reaches its duration.

#include "platform/base/Ref.h"

namespace platform {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    // A fresh, unstarted copy (sequences and repeats use it).
    virtual Action* clone() const = 0;
    // The reverse action where one exists (scale-by: factor 1/f); null otherwise.
    virtual Action* reverse() const { return nullptr; }
    virtual void startWithTarget(Node* target);
    // Called when the action is stopped early or finishes.
    virtual void stop();
    virtual bool isDone() const;
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in [0,1].
    virtual void update(float t);
    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }

protected:
    float m_duration = 0.f;
};

}  // namespace platform
