#include "cards/CardsTour.h"

#include "cards/RecordsSence.h"
#include "cards/TracingSence.h"
#include "platform/desktop/Tour.h"
#include "platform/director/Director.h"
#include "platform/services/KeyValueStore.h"
#include "shell/GateSence.h"
#include "tracing/TracingTour.h"

namespace {

// A stroke across the lower part of the drawing pad, at height yPercent.
void drawStroke(platform::TourDriver& tour, float yPercent)
{
    tour.touchDown(0, 25.f, yPercent);
    tour.step(0.025);
    for (int i = 1; i <= 10; ++i) {
        tour.touchMove(0, 25.f + 5.f * float(i), yPercent + (i % 2 ? 3.f : -3.f));
        tour.step(0.025);
    }
    tour.touchUp(0, 75.f, yPercent);
    tour.step(0.025);
}

// Draws and saves; the screenshots show the drawing and the hop.
void traceAndSave(platform::TourDriver& tour, const char* drawnStep, const char* savedStep)
{
    drawStroke(tour, 30.f);
    tour.screenshot(drawnStep);
    tour.tap(75.f, 67.f);
    tour.step(0.5);
    tour.screenshot(savedStep);
    tour.step(1.1);
    tour.step(1.2);
}

}  // namespace

void runCardsTour(platform::TourDriver& tour)
{
    platform::KeyValueStore* store = platform::KeyValueStore::getInstance();
    store->setIntegerForKey("savedItemNo", 1);
    store->setIntegerForKey("itemId_game617", 1);

    // From wherever the tour before left the app, the chooser centred on entry 1.
    platform::Director::getInstance()->replaceScene(GateSence::createScene(1, true));
    tour.step(0.1);
    tour.screenshot("cards-chooser");
    tour.tap(50.f, 45.f);
    tour.step(1.2);
    tour.screenshot("cards-card");
    tour.tap(83.f, 75.9f);
    tour.step(0.7);
    tour.screenshot("cards-next-card");
    tour.tap(83.f, 81.2f);
    tour.step(0.7);
    tour.screenshot("cards-previous-card");

    tour.tap(83.f, 65.3f);
    tour.step(1.2);
    tour.step(0.6);
    tour.screenshot("cards-tracing-animation");
    traceAndSave(tour, "cards-stroke", "cards-saved-hop");
    if (shownTourLayer<TracingSence>(tour)) {
        tour.screenshot("cards-next-character");
        traceAndSave(tour, "cards-second-stroke", "cards-second-save");
    }
    // Any further characters of a longer word are saved the same way.
    for (int guard = 0; guard < 8 && shownTourLayer<TracingSence>(tour); ++guard)
        traceAndSave(tour, "cards-stroke-more", "cards-save-more");
    tour.screenshot("cards-records");

    if (RecordsSence* records = shownTourLayer<RecordsSence>(tour))
        tapRowDelete(tour, records->getRowContainer(1), "cards-record-deleted");
    tour.back();
    tour.step(1.2);
    tour.screenshot("cards-back-to-card");
    tour.back();
    tour.step(1.2);
    tour.screenshot("cards-back-to-chooser");
}
