#pragma once
// Rotates the target (degrees, clockwise) by an angle, or to an angle the
// shorter way round.

#include "platform/action/ActionInterval.h"

namespace platform {

class RotateBy : public ActionInterval {
public:
    // Null only when out of memory.
    static RotateBy* create(float duration, float deltaDegrees);
    bool init(float duration, float deltaDegrees);
    RotateBy* clone() const override;
    Action* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_start = 0.f;
    float m_delta = 0.f;
};

class RotateTo : public RotateBy {
public:
    // Null only when out of memory.
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    Action* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    float m_end = 0.f;
};

}  // namespace platform
