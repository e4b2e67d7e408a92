#pragma once
// Base classes of actions. An action runs on a target node through the
// ActionManager; an interval action completes, and its callbacks run, on the
// frame where its elapsed time reaches its duration.

#include <cstdint>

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
    // Called when the action is stopped early or finishes; clears the target.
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
    // The duration in whole microseconds (game time is counted in them).
    virtual std::int64_t getDurationMicros() const;
    // Applies the state `elapsedMicros` after the start (0..duration); composite
    // actions drive their parts through it so boundaries fall on exact frames.
    virtual void updateElapsed(std::int64_t elapsedMicros);
    // Seconds to whole microseconds, as the frame loop counts them.
    static std::int64_t toMicros(float seconds);

protected:
    float m_duration = 0.f;
};

}  // namespace platform
