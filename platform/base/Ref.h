#pragma once
// Intrusive reference counting. Objects start with one reference owned by
// their creator; create() factories hand that reference to the autorelease
// pool, which drops it at the end of the frame unless someone retained it.
// Misuse (release below zero) asserts in debug builds and is ignored in release.

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace platform {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Adds one reference.
    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Hands one reference to the current autorelease pool; returns this.
    Ref* autorelease();
    // Current number of references.
    unsigned getReferenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;

private:
    unsigned m_referenceCount = 1;
};

// Holds references handed over by autorelease() until clear(), which the
// Director calls at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();
    void addObject(Ref* object);
    // Releases every object once, in the order they were added.
    void clear();
    std::size_t size() const { return m_objects.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> m_objects;
};

// The usual factory: new, init(args...), autorelease; null when init fails.
template <class T, class... Args>
T* createWithInit(Args&&... args)
{
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Retains a Ref for the lifetime of the holder (for non-node owners).
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object)
    {
        if (m_object)
            m_object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    ~RefPtr()
    {
        if (m_object)
            m_object->release();
    }
    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(m_object, other.m_object); }

private:
    T* m_object = nullptr;
};

}  // namespace platform
