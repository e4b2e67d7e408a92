/*
 * Boots to the menu, taps fixed window points and saves two screenshots without comparing them.
 */
#include "tests/shell/ShellApp.h"
namespace shelltest {
TEST_F(ShellApp, ZzShots)
{
    bootToMenu();
    harness().tap(30, 30);
    harness().step(0.5);
    harness().screenshot("/tmp/shot-parent.png");
    harness().tap(70, 28);
    harness().tap(32, 18);
    harness().step(0.5);
    harness().screenshot("/tmp/shot-second.png");
}
}
