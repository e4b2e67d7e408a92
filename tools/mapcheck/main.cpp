// mapcheck FOLDER: loads every tile map in FOLDER with the app's reader;
// exits 1 (naming each map) when one does not load.

#include <iostream>
#include <string>
#include <vector>

#include "tools/mapcheck/MapCheck.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: mapcheck FOLDER\n";
        return 2;
    }
    std::vector<std::string> errors;
    const bool good = mapcheck::checkFolder(argv[1], errors);
    for (const std::string& e : errors)
        std::cerr << "mapcheck: " << e << '\n';
    return good ? 0 : 1;
}
