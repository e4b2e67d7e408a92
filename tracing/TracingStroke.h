#pragma once
// Where one move of a finger lays its dots: from the current point back
// toward the previous one, exactly 1 point apart, one dot per whole point of
// the move's length; the previous point itself belongs to the move before.

#include <vector>

#include "platform/base/Types.h"

namespace TracingStroke {

// The dots of a move from `previous` to `current`; empty when the move is
// shorter than 1 point (or not a number).
std::vector<platform::Vec2> dots(const platform::Vec2& previous, const platform::Vec2& current);

}  // namespace TracingStroke
