#pragma once
// Moves the percentage of a ProgressTarget node to a value over the duration
// (other targets are left alone).

#include "platform/action/ActionInterval.h"

namespace platform {

class ProgressTarget;

class ProgressFromTo : public ActionInterval {
public:
    // Null only when out of memory.
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    Action* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressTarget* m_progress = nullptr;
    float m_from = 0.f;
    float m_to = 100.f;
};

// From the target's percentage at the start.
class ProgressTo : public ProgressFromTo {
public:
    // Null only when out of memory.
    static ProgressTo* create(float duration, float percentage);
    bool init(float duration, float percentage);
    ProgressTo* clone() const override;
    Action* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
};

}  // namespace platform
