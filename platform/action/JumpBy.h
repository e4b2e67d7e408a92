#pragma once
// Moves the target in `jumps` parabolic hops of `height` by an offset, or to
// a position.

#include "platform/action/ActionInterval.h"
#include "platform/base/Types.h"

namespace platform {

class JumpBy : public ActionInterval {
public:
    // Null only when out of memory.
    static JumpBy* create(float duration, const Vec2& delta, float height, unsigned jumps);
    bool init(float duration, const Vec2& delta, float height, unsigned jumps);
    JumpBy* clone() const override;
    Action* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start;
    Vec2 m_delta;
    float m_height = 0.f;
    unsigned m_jumps = 1;
};

class JumpTo : public JumpBy {
public:
    // Null only when out of memory.
    static JumpTo* create(float duration, const Vec2& position, float height, unsigned jumps);
    bool init(float duration, const Vec2& position, float height, unsigned jumps);
    JumpTo* clone() const override;
    Action* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

}  // namespace platform
