#pragma once
// Does nothing for its duration (a pause inside a sequence).

#include "platform/action/ActionInterval.h"

namespace platform {

class DelayTime : public ActionInterval {
public:
    // Null only when out of memory.
    static DelayTime* create(float duration);
    bool init(float duration);
    DelayTime* clone() const override;
    Action* reverse() const override { return clone(); }
    void update(float) override {}
};

}  // namespace platform
