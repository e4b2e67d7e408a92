#pragma once
// What a progress action drives: a node showing a percentage (0-100).

namespace platform {

class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

}  // namespace platform
