#pragma once
// Easing wrappers: run the inner action with its progress reshaped.

#include "platform/action/ActionInterval.h"

namespace platform {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    bool init(ActionInterval* action, float rate);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    // Maps progress t in [0,1] to the inner action's progress.
    virtual float ease(float t) const = 0;
    ActionInterval* m_inner = nullptr;
    float m_rate = 1.f;
};

// Slow start: t^rate.
class EaseIn : public ActionEase {
public:
    // Null for a null action.
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;

protected:
    float ease(float t) const override;
};

// Slow end: t^(1/rate).
class EaseOut : public ActionEase {
public:
    // Null for a null action.
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;

protected:
    float ease(float t) const override;
};

// Slow start and end.
class EaseInOut : public ActionEase {
public:
    // Null for a null action.
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;

protected:
    float ease(float t) const override;
};

}  // namespace platform
