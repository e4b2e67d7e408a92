#pragma once
// The headless tour of the user centre, from the main menu: the personal
// page, a feedback typed, sent and confirmed, the correction chooser and a
// correction, the collected-information list, the complaint page, the
// information deletion and the consent withdrawal up to its dialog (the
// withdrawal is last: its exit would end the app); a screenshot at each step.
// The form server setting must point at a loopback server that takes the posts.

namespace platform {
class TourDriver;
}

// Runs the steps; throws std::runtime_error when a step does not reach its page.
void runUserCentreTour(platform::TourDriver& tour);
