#pragma once
// Fills the shell's opener table with the app's screens: the module chooser's
// entries, the main menu's destinations and the launch game.

// Installs the app's openers into the shell (the launch does it; tests that
// open a module from the shell's screens without a launch call it too).
void installAppOpeners();
