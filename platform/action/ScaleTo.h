#pragma once
// Scales the target to given factors, or by factors of its scale at start.

#include "platform/action/ActionInterval.h"

namespace platform {

class ScaleTo : public ActionInterval {
public:
    // Null only when out of memory.
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startX = 1.f, m_startY = 1.f;
    float m_endX = 1.f, m_endY = 1.f;
};

class ScaleBy : public ScaleTo {
public:
    // Null only when out of memory.
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    // Scales by 1/f; a zero factor has no reverse (null).
    Action* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    float m_factorX = 1.f, m_factorY = 1.f;
};

}  // namespace platform
