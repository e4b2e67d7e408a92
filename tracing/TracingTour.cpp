/*
 * Replays a press on a row's delete button: the last child that is a button is located, tapped at
 * its window position, and captured one step later.
 */
#include "tracing/TracingTour.h"

#include "platform/director/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

void tapRowDelete(platform::TourDriver& tour, platform::ui::Layout* row, const char* shot)
{
    if (!row)
        return;
    platform::ui::Button* del = nullptr;
    for (platform::Node* child : row->getChildren())
        if (auto* button = dynamic_cast<platform::ui::Button*>(child))
            del = button;
    if (!del)
        return;
    const platform::Vec2 at = row->convertToWorldSpace(del->getPosition());
    const platform::Size win = platform::Director::getInstance()->getWinSize();
    // The tap is given in percent of the window, so x 360 in a window 480 wide becomes 75.
    tour.tap(at.x * 100.f / win.width, at.y * 100.f / win.height);
    tour.step(0.1);
    tour.screenshot(shot);
}
