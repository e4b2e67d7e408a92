#include "platform/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace platform {

Ref::~Ref() = default;

void Ref::retain()
{
    ++m_referenceCount;
}

void Ref::release()
{
    assert(m_referenceCount > 0 && "release of an object without references");
    if (m_referenceCount == 0)
        return;
    if (--m_referenceCount == 0)
        delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance()
{
    // Never destroyed: objects may still be handed over while statics are torn down.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object)
{
    if (object)
        m_objects.push_back(object);
}

void AutoreleasePool::clear()
{
    // Releasing may autorelease more objects; those wait for the next clear.
    std::vector<Ref*> objects;
    objects.swap(m_objects);
    for (Ref* object : objects)
        object->release();
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace platform
