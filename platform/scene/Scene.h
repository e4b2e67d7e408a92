#pragma once
// The root of a screen: window sized, anchored at the bottom-left corner.

#include "platform/scene/Node.h"

namespace platform {

class Scene : public Node {
public:
    // Null only when out of memory.
    static Scene* create();
    bool init() override;
    Scene() = default;
};

}  // namespace platform
