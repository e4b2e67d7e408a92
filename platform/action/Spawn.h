#pragma once
// Runs actions at the same time; it lasts as long as the longest. Null parts
// are skipped.

#include <initializer_list>
#include <vector>

#include "platform/action/ActionInterval.h"

namespace platform {

class Spawn : public ActionInterval {
public:
    // Null only when out of memory.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    ~Spawn() override;
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    // The parts reversed; null when a part has no reverse.
    Action* reverse() const override;
    std::int64_t getDurationMicros() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void updateElapsed(std::int64_t elapsedMicros) override;
    void stop() override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<bool> m_finished;
    std::int64_t m_totalMicros = 0;
};

}  // namespace platform
