/*
 * Drives the pinyin module with simulated taps, a drag and back keys at window percentages, taking
 * screenshots on the way. Each tap relies on the screen the steps before it have opened, so
 * neither the order nor the waits can be changed alone.
 */
#include "pinyin/PinyinTour.h"

#include "pinyin/GameSence404Record.h"
#include "platform/desktop/Tour.h"
#include "platform/director/Director.h"
#include "platform/services/KeyValueStore.h"
#include "shell/GateSence.h"
#include "tracing/TracingTour.h"

namespace {

// The 1.2 s wait outlasts the module's 1 s scene change, so the shot shows the new screen and not
// the transition.
void tapAndSettle(platform::TourDriver& tour, float xPercent, float yPercent, const char* shot)
{
    tour.tap(xPercent, yPercent);
    tour.step(1.2);
    tour.screenshot(shot);
}

}  // namespace

void runPinyinTour(platform::TourDriver& tour)
{
    platform::KeyValueStore::getInstance()->setIntegerForKey("savedItemNo", 9);
    platform::Director::getInstance()->replaceScene(GateSence::createScene(9, true));
    tour.step(0.1);
    tour.screenshot("pinyin-module-chooser");
    tapAndSettle(tour, 50.f, 45.f, "pinyin-chooser");
    tapAndSettle(tour, 53.f, 53.f, "pinyin-chart-finals");

    // The first final's card, auto-playing its first two steps.
    tour.tap(41.f, 79.f);
    tour.step(1.2);
    tour.step(1.2);
    tour.screenshot("pinyin-card-autoplay");
    tour.tap(50.f, 16.f);
    tour.step(0.1);
    tour.screenshot("pinyin-card-paused");
    tapAndSettle(tour, 70.f, 16.f, "pinyin-card-next");

    tour.back();
    tour.step(1.2);
    tour.back();
    tour.step(1.2);
    tapAndSettle(tour, 53.f, 38.f, "pinyin-chart-initials");
    tapAndSettle(tour, 62.f, 69.f, "pinyin-card-initial");

    tapAndSettle(tour, 50.f, 6.f, "pinyin-tracing");
    tour.touchDown(0, 35.f, 25.f);
    tour.step(0.025);
    // Draws a zigzag: x goes from 38 to 65 in steps of 3, while y is 29 for odd i and 21 for even
    // i. The last move ends at x 65, where the finger is lifted.
    for (int i = 1; i <= 10; ++i) {
        tour.touchMove(0, 35.f + 3.f * float(i), 25.f + (i % 2 ? 4.f : -4.f));
        tour.step(0.025);
    }
    tour.touchUp(0, 65.f, 25.f);
    tour.step(0.025);
    tour.screenshot("pinyin-stroke");
    tour.tap(77.f, 60.f);
    tour.step(0.5);
    tour.screenshot("pinyin-saved-hop");
    // Together with the 0.5 s before the hop shot this gives the save 2.8 s to reach the records.
    tour.step(2.3);
    tour.screenshot("pinyin-records");

    // Without a records layer the delete is skipped, and the back steps below still run.
    if (GameSence404Record* records = shownTourLayer<GameSence404Record>(tour))
        tapRowDelete(tour, records->getRecords().getRowContainer(1), "pinyin-record-deleted");
    tour.back();
    tour.step(1.2);
    tour.screenshot("pinyin-back-to-card");
    for (const char* shot : {"pinyin-back-to-chart", "pinyin-back-to-chooser", "pinyin-back-to-module-chooser"}) {
        tour.back();
        tour.step(1.2);
        tour.screenshot(shot);
    }
}
