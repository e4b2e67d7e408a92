#pragma once
// Changes the target's opacity to a value over the duration.

#include <cstdint>

#include "platform/action/ActionInterval.h"

namespace platform {

class FadeTo : public ActionInterval {
public:
    // Null only when out of memory.
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    std::uint8_t m_from = 255;
    std::uint8_t m_to = 255;
};

// To full opacity.
class FadeIn : public FadeTo {
public:
    // Null only when out of memory.
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    Action* reverse() const override;
};

// To zero opacity.
class FadeOut : public FadeTo {
public:
    // Null only when out of memory.
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    Action* reverse() const override;
};

}  // namespace platform
