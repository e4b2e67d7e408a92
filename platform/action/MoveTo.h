#pragma once
// Moves the target to a position, or by an offset, over the duration.

#include "platform/action/ActionInterval.h"
#include "platform/base/Types.h"

namespace platform {

class MoveBy : public ActionInterval {
public:
    // Null only when out of memory.
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    Action* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_delta;
    Vec2 m_start;
};

class MoveTo : public MoveBy {
public:
    // Null only when out of memory.
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    MoveTo* clone() const override;
    Action* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

}  // namespace platform
