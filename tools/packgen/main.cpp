// packgen: builds the resource pack (see PackBuilder.h).
//   packgen --resources DIR --strokes DIR --pictures DIR --out DIR [--jobs N]
//           [--espeak PATH] [--lame PATH] [--sox PATH]

#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/packgen/PackBuilder.h"

// Reads the options as pairs of flag and value, hands them to PackBuilder and turns its result
// into the exit status: 0 when run() succeeds, 1 when it fails, 2 for wrong arguments, in which
// case no build starts.
int main(int argc, char** argv)
{
    packgen::PackOptions options;
    // A last flag without a value ends the loop unread. When a flag is repeated, the later value
    // wins.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--resources")
            options.resourcesDir = value;
        else if (flag == "--strokes")
            options.strokesDir = value;
        else if (flag == "--pictures")
            options.picturesDir = value;
        else if (flag == "--out")
            options.outDir = value;
        else if (flag == "--jobs")
            options.jobs = std::atoi(value.c_str());
        else if (flag == "--espeak")
            options.tools.espeak = value;
        else if (flag == "--lame")
            options.tools.lame = value;
        else if (flag == "--sox")
            options.tools.sox = value;
        else {
            std::cerr << "packgen: unknown option " << flag << '\n';
            return 2;
        }
    }
    // The program name and whole pairs make argc odd, so an even count means a flag without its
    // value.
    if (argc % 2 == 0 || options.resourcesDir.empty() || options.strokesDir.empty() || options.picturesDir.empty() ||
        options.outDir.empty()) {
        std::cerr << "usage: packgen --resources DIR --strokes DIR --pictures DIR --out DIR [--jobs N] [--espeak P] "
                     "[--lame P] [--sox P]\n";
        return 2;
    }
    return packgen::PackBuilder(options).run() ? 0 : 1;
}
