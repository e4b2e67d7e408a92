/*
 * Each action makes one change to the target in update and ignores the progress value; without a
 * target it does nothing.
 */
#include "platform/action/InstantActions.h"

#include "platform/scene/Node.h"

namespace platform {

Show* Show::create()
{
    return createWithInit<Show>();
}

Show* Show::clone() const
{
    return create();
}

// The opposite action, not an undo: a target that was already visible ends up hidden.
Action* Show::reverse() const
{
    return Hide::create();
}

void Show::update(float)
{
    if (m_target)
        m_target->setVisible(true);
}

Hide* Hide::create()
{
    return createWithInit<Hide>();
}

Hide* Hide::clone() const
{
    return create();
}

Action* Hide::reverse() const
{
    return Show::create();
}

void Hide::update(float)
{
    if (m_target)
        m_target->setVisible(false);
}

RemoveSelf* RemoveSelf::create()
{
    return createWithInit<RemoveSelf>();
}

RemoveSelf* RemoveSelf::clone() const
{
    return create();
}

void RemoveSelf::update(float)
{
    // Last step on purpose: removal can stop this action or free the target, so nothing may use
    // either afterwards.
    if (m_target)
        m_target->removeFromParentAndCleanup(true);
}

}  // namespace platform
