#pragma once
// Instant actions on the target's visibility and place in the tree.

#include "platform/action/ActionInterval.h"

namespace platform {

class Show : public ActionInstant {
public:
    // Null only when out of memory.
    static Show* create();
    Show* clone() const override;
    Action* reverse() const override;
    void update(float t) override;
    bool init() { return true; }
};

class Hide : public ActionInstant {
public:
    // Null only when out of memory.
    static Hide* create();
    Hide* clone() const override;
    Action* reverse() const override;
    void update(float t) override;
    bool init() { return true; }
};

// Removes the target from its parent, cleaning it up (its actions stop).
class RemoveSelf : public ActionInstant {
public:
    // Null only when out of memory.
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    void update(float t) override;
    bool init() { return true; }
};

}  // namespace platform
