#pragma once
// One finger on the window, in window coordinates (origin bottom-left).

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

namespace platform {

class Touch : public Ref {
public:
    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previousLocation; }
    Vec2 getStartLocation() const { return m_startLocation; }
    Vec2 getDelta() const { return m_location - m_previousLocation; }
    void setTouchInfo(int id, const Vec2& location, bool isStart);

private:
    int m_id = 0;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
};

enum class KeyCode : int {
    NONE = 0,
    BACK = 6,  // the Android back key; the desktop maps Escape and Backspace here
};

}  // namespace platform
