#pragma once
// What a second copy of the app on the same writable folder shows before it
// ends: one sentence, on stderr and in its window.

#include <string>

#include "platform/base/Types.h"

namespace platform {

class Scene;

// The sentence for the writable folder `writableDir`.
std::string secondCopyMessage(const std::string& writableDir);
// A scene of `windowSize` with `message` in the middle; null only when out of memory.
Scene* createSecondCopyScene(const std::string& message, const Size& windowSize);

}  // namespace platform
