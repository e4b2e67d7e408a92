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
    BACK = 6,  // the Android back key; the desktop maps Escape and the mouse's back button here
    // The editing keys of a desktop keyboard.
    BACKSPACE = 100,
    DELETE,
    ENTER,
    LEFT_ARROW,
    RIGHT_ARROW,
    UP_ARROW,
    DOWN_ARROW,
    HOME,
    END,
    // Letters, for the Ctrl shortcuts.
    A,
    C,
    V,
    X,
};

// The modifier keys held with a key, as a bit set.
enum KeyModifier : unsigned {
    KEY_MODIFIER_NONE = 0,
    KEY_MODIFIER_SHIFT = 1u << 0,
    KEY_MODIFIER_CTRL = 1u << 1,
};

}  // namespace platform
