#pragma once
// The command line of the desktop program.

#include <functional>
#include <optional>
#include <string>

#include "platform/base/Types.h"

namespace platform {

struct DesktopOptions {
    Size windowSize{480.f, 800.f};
    // First resource search path.
    std::string resourceDir;
    // The writable folder, with a trailing separator.
    std::string writableDir;
    bool headless = false;
    // Non-empty: run the headless tour, screenshots into this folder.
    std::string tourDir;
    // Set by `--game N`: the game whose level chooser opens after the launch.
    std::optional<int> game;

    // Why the app refuses a `--game` number; empty when it takes it.
    using GameRefusal = std::function<std::string(int game)>;

    // Parses `--size WxH`, `--resources DIR`, `--writable DIR`, `--headless`,
    // `--tour DIR` and `--game N`; false with `error` set for anything else or
    // a bad value. `--game` takes any number and asks `refuseGame`; text that
    // is no plainly written number asks it about 0.
    bool parse(int argc, const char* const* argv, std::string& error, const GameRefusal& refuseGame);
    // `$XDG_DATA_HOME/qumfen/`, else `$HOME/.local/share/qumfen/`, else "./qumfen-data/".
    static std::string defaultWritableDir();
};

}  // namespace platform
