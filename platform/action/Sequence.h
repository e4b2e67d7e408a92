#pragma once
// Runs actions one after the other. Each part starts when the one before it
// ends, on the same frame; null parts are skipped, so the usual trailing
// nullptr of a list is harmless. An empty sequence ends at once.

#include <initializer_list>
#include <vector>

#include "platform/action/ActionInterval.h"

namespace platform {

class Sequence : public ActionInterval {
public:
    // Null only when out of memory.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Sequence() override;
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    // The reversed parts in reverse order; null when a part has no reverse.
    Action* reverse() const override;
    std::int64_t getDurationMicros() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void updateElapsed(std::int64_t elapsedMicros) override;
    void stop() override;

private:
    std::vector<FiniteTimeAction*> m_actions;
    std::vector<std::int64_t> m_starts;  // microseconds from the start to each part
    std::int64_t m_totalMicros = 0;
    std::size_t m_next = 0;  // first part not yet finished
    bool m_nextStarted = false;
};

}  // namespace platform
