#pragma once
// Toggles the target's visibility `blinks` times over the duration; when it
// ends or is stopped, the visibility it started with comes back.

#include "platform/action/ActionInterval.h"

namespace platform {

class Blink : public ActionInterval {
public:
    // Null when blinks is 0.
    static Blink* create(float duration, unsigned blinks);
    bool init(float duration, unsigned blinks);
    Blink* clone() const override;
    Action* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    unsigned m_blinks = 1;
    bool m_originalVisible = true;
};

}  // namespace platform
