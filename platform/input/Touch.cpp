/*
 * Records a touch's newest location, first shifting the old one into the previous location.
 */
#include "platform/input/Touch.h"

namespace platform {

void Touch::setTouchInfo(int id, const Vec2& location, bool isStart)
{
    m_id = id;
    m_previousLocation = isStart ? location : m_location;
    m_location = location;
    if (isStart)
        m_startLocation = location;
}

}  // namespace platform
