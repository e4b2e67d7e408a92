#pragma once
// Repeats an action a number of times, or for ever. Each run restarts the
// action from the target's state at that moment.

#include "platform/action/ActionInterval.h"

namespace platform {

class Repeat : public ActionInterval {
public:
    // Null for a null action.
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    // Null when the action has no reverse.
    Action* reverse() const override;
    std::int64_t getDurationMicros() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void updateElapsed(std::int64_t elapsedMicros) override;
    void stop() override;

private:
    FiniteTimeAction* m_inner = nullptr;
    unsigned m_times = 1;
    unsigned m_completed = 0;
    bool m_innerStarted = false;
};

// Never done: the action restarts each time it ends (time past its end is
// carried into the next run). Not for use inside a sequence.
class RepeatForever : public Action {
public:
    // Null for a null action.
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    bool init(ActionInterval* action);
    RepeatForever* clone() const override;
    // Null when the action has no reverse.
    Action* reverse() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

private:
    ActionInterval* m_inner = nullptr;
};

}  // namespace platform
