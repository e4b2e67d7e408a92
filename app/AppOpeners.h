#pragma once
// Fills the shell's opener table with the app's screens: the module chooser's
// entries, the main menu's destinations and the launch game.

#include <string>

// Installs the app's openers into the shell (the launch does it; tests that
// open a module from the shell's screens without a launch call it too).
void installAppOpeners();

// Why the launch cannot open `game` (a number without a game), naming the
// games it can; empty when it can.
std::string launchGameRefusal(int game);
