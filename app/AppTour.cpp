// The whole headless tour: the shell's steps to the main menu, then each
// module's tour in turn, all against one loopback host.

#include "cards/CardsTour.h"
#include "games/GamesTour.h"
#include "pinyin/PinyinTour.h"
#include "platform/desktop/Tour.h"
#include "shell/ShellTour.h"
#include "shell/TourHost.h"
#include "usercentre/UserCentreTour.h"

void platform::runAppTour(platform::TourDriver& tour)
{
    TourHost host;
    runShellTour(tour, host);
    runCardsTour(tour);
    runPinyinTour(tour);
    runGamesTour(tour);
    // Last: the user centre ends with the consent withdrawn.
    runUserCentreTour(tour);
}
