/*
 * Turns one finger move into evenly spaced dots, keeping no state between calls.
 */
#include "tracing/TracingStroke.h"

namespace TracingStroke {

std::vector<platform::Vec2> dots(const platform::Vec2& previous, const platform::Vec2& current)
{
    std::vector<platform::Vec2> out;
    const float distance = current.distance(previous);
    if (!(distance >= 1.f))
        return out;
    const int count = int(distance);
    out.reserve(count);
    const platform::Vec2 back = previous - current;
    // A 3.5-point move gives three dots, 0, 1 and 2 points back from current.
    for (int i = 0; i < count; ++i)
        out.push_back(current + back * (float(i) / distance));
    return out;
}

}  // namespace TracingStroke
