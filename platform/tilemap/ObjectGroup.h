#pragma once
// A named group of map objects. Each object is a map of values: "x" and "y"
// (the lower-left corner, y measured upwards from the map's bottom), "width",
// "height", "name", "type", "id" and its custom properties.

#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Value.h"

namespace platform {

class ObjectGroup : public Ref {
public:
    // Null only when out of memory.
    static ObjectGroup* create(const std::string& name, std::vector<ValueMap> objects);
    // The set-up behind create(); false when it fails.
    bool init(const std::string& name, std::vector<ValueMap> objects);

    const std::string& getGroupName() const { return m_name; }
    // In the file's order.
    const std::vector<ValueMap>& getObjects() const { return m_objects; }
    // The first object with this "name"; an empty map when none has it.
    ValueMap getObject(const std::string& name) const;

    // For the create() factory; use that.
    ObjectGroup() = default;

private:
    std::string m_name;
    std::vector<ValueMap> m_objects;
};

}  // namespace platform
