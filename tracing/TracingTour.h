#pragma once
// Tour steps shared by the modules' headless tours.

#include "platform/desktop/Tour.h"

namespace platform {
namespace ui {
class Layout;
}
}  // namespace platform

// Taps the delete button of a records row (the row's last button), lets a frame pass and takes `shot`;
// nothing for a null row or a row without buttons.
void tapRowDelete(platform::TourDriver& tour, platform::ui::Layout* row, const char* shot);
