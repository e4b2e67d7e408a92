/*
 * Stores the map objects it is given and finds one by scanning them in order.
 */
#include "platform/tilemap/ObjectGroup.h"

namespace platform {

ObjectGroup* ObjectGroup::create(const std::string& name, std::vector<ValueMap> objects)
{
    return createWithInit<ObjectGroup>(name, std::move(objects));
}

bool ObjectGroup::init(const std::string& name, std::vector<ValueMap> objects)
{
    m_name = name;
    m_objects = std::move(objects);
    return true;
}

ValueMap ObjectGroup::getObject(const std::string& name) const
{
    for (const ValueMap& object : m_objects) {
        auto it = object.find("name");
        // An object without a "name" is skipped, even when the name asked for is empty. The result
        // is a copy.
        if (it != object.end() && it->second.asString() == name)
            return object;
    }
    return {};
}

}  // namespace platform
