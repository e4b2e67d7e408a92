#pragma once
// Instant actions that call a function, with or without the target node.

#include <functional>

#include "platform/action/ActionInterval.h"

namespace platform {

class CallFunc : public ActionInstant {
public:
    // Null only when out of memory.
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;
    void update(float t) override;
    bool init(std::function<void()> function);

private:
    std::function<void()> m_function;
};

class CallFuncN : public ActionInstant {
public:
    // Null only when out of memory.
    static CallFuncN* create(std::function<void(Node*)> function);
    CallFuncN* clone() const override;
    void update(float t) override;
    bool init(std::function<void(Node*)> function);

private:
    std::function<void(Node*)> m_function;
};

}  // namespace platform
