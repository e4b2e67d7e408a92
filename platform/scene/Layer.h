#pragma once
// A window-sized node that screens subclass; a subclass whose init() fails
// makes its create() return null:
//   static MyLayer* create() { return createWithInit<MyLayer>(); }

#include "platform/scene/Node.h"

namespace platform {

class Layer : public Node {
public:
    // Null when init() fails.
    static Layer* create();
    bool init() override;
    Layer() = default;
};

}  // namespace platform
