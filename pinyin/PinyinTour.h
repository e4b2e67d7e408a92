#pragma once
// The headless tour through the pinyin module: chooser entry 9, the pinyin
// chooser, the chart of finals, a sound card auto-playing two steps, pause,
// next, the chart of initials and one of its cards, the tracing scene with a
// stroke, save, the records with the row, a delete, and back to the module
// chooser; a screenshot at each step.

namespace platform {
class TourDriver;
}

// Runs the steps, starting from a fresh module chooser.
void runPinyinTour(platform::TourDriver& tour);
