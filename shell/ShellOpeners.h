#pragma once
// The screens the shell opens without knowing them: the module behind each
// entry of the chooser, the main menu's personal and complaint pages, and the
// level chooser of the launch game. The composition root (app/) installs the
// table at start-up, so the shell includes no module; an opener left unset
// opens nothing.

namespace platform {
class Scene;
}

class ShellOpeners {
public:
    using EntryOpener = platform::Scene* (*)(int number);
    using PageOpener = platform::Scene* (*)();

    struct Table {
        // The module of a chooser entry (1-based), or null for an entry that opens nothing.
        EntryOpener moduleEntry = nullptr;
        PageOpener personalPage = nullptr;
        PageOpener complaintPage = nullptr;
        // The level chooser of game N at the launch, or null when N names no game.
        EntryOpener launchGame = nullptr;
    };

    // Replaces the process's table.
    static void install(const Table& table);

    // Each opens its scene through the installed opener; null when that opener is unset.
    static platform::Scene* moduleEntry(int entry);
    static platform::Scene* personalPage();
    static platform::Scene* complaintPage();
    static platform::Scene* launchGame(int game);
};
