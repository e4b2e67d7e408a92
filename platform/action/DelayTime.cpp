/*
 * Only the duration matters here: update is empty, so nothing is done to the target.
 */
#include "platform/action/DelayTime.h"

namespace platform {

DelayTime* DelayTime::create(float duration)
{
    return createWithInit<DelayTime>(duration);
}

bool DelayTime::init(float duration)
{
    m_duration = duration;
    return true;
}

DelayTime* DelayTime::clone() const
{
    return create(m_duration);
}

}  // namespace platform
