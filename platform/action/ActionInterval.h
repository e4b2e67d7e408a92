#pragma once
// An action spread over its duration. Elapsed time is counted in whole
// microseconds, so an action of 1.0 s stepped by 0.025 s frames completes on
// its 40th frame exactly.

#include "platform/action/Action.h"

namespace platform {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Advances by whole microseconds (step() converts to them).
    void advance(std::int64_t micros);
    bool isDone() const override;
    // Time since the start, not capped at the duration.
    std::int64_t getElapsedMicros() const { return m_elapsedMicros; }
    float getElapsed() const { return static_cast<float>(static_cast<double>(m_elapsedMicros) / 1e6); }

protected:
    std::int64_t m_elapsedMicros = 0;
};

// Base of actions that do their work at once (duration zero).
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

private:
    bool m_done = false;
};

}  // namespace platform
