/*
 * Stores a function and calls it on each update, ignoring the progress value. Cloning copies the
 * stored function, so state captured by value is copied with it.
 */
#include "platform/action/CallFunc.h"

namespace platform {

CallFunc* CallFunc::create(std::function<void()> function)
{
    return createWithInit<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function)
{
    m_function = std::move(function);
    return true;
}

CallFunc* CallFunc::clone() const
{
    return create(m_function);
}

void CallFunc::update(float)
{
    // Calling an empty std::function would throw.
    if (m_function)
        m_function();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    return createWithInit<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function)
{
    m_function = std::move(function);
    return true;
}

CallFuncN* CallFuncN::clone() const
{
    return create(m_function);
}

void CallFuncN::update(float)
{
    // The target is passed unchecked: without one, the function gets null.
    if (m_function)
        m_function(m_target);
}

}  // namespace platform
