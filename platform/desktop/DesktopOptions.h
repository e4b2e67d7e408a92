#pragma once
// The command line of the desktop program.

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
    // Non-zero: the game (636, 24, 22, 11, 13 or 2) whose level chooser opens after the launch.
    int game = 0;

    // Parses `--size WxH`, `--resources DIR`, `--writable DIR`, `--headless`,
    // `--tour DIR` and `--game N`; false with `error` set for anything else or
    // a bad value.
    bool parse(int argc, const char* const* argv, std::string& error);
    // `$XDG_DATA_HOME/qumfen/`, else `$HOME/.local/share/qumfen/`, else "./qumfen-data/".
    static std::string defaultWritableDir();
};

}  // namespace platform
