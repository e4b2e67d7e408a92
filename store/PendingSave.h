#pragma once
// The note a save keeps beside the record store while its picture has no row
// yet: "<picture>.saving" in the writable folder, named after the picture and
// holding the row the picture is to get. The save writes it (atomically)
// before the picture and removes it once the row is in, so a save that an end
// of the app cuts short can be completed at the next start from its note.

#include <string>

struct PendingSave {
    // The saved-tracing table ("t_font_game617"), the row's two numbers and its title.
    std::string table;
    int first = 0;
    int second = 0;
    std::string title;

    // The note's path (or name) for the picture at `picturePath` (or named so).
    static std::string noteOf(const std::string& picturePath);
    // The picture a note's path (or name) stands for; empty when it is no note's.
    static std::string pictureOf(const std::string& notePath);
    // Writes the note of the picture at `picturePath` atomically; false when
    // it is not written or its table is no saved-tracing table.
    bool write(const std::string& picturePath) const;
    // Reads the note at `notePath` into `note`; false when it cannot be read
    // or does not hold a row of a saved-tracing table.
    static bool read(const std::string& notePath, PendingSave& note);
    // Removes the note of the picture at `picturePath`; false when none went.
    static bool remove(const std::string& picturePath);
};
