#pragma once
// Builds the resource pack: reads the manifests, the UI text fragments and
// the card content, checks them, then draws, synthesises and speaks every
// file that is missing or whose recipe changed, on several threads.

#include <string>

#include "tools/packgen/SoundMaker.h"

namespace packgen {

struct PackOptions {
    // The authored resources: manifest/, strings/, content/, settings.plist.
    std::string resourcesDir;
    // The stroke data package's folder ("<character>.json" files).
    std::string strokesDir;
    // The Twemoji package's folder ("<code>.svg" files).
    std::string picturesDir;
    std::string outDir;
    int jobs = 4;
    AudioTools tools;
    // Side of the square stroke-order animations, in pixels.
    int strokeGifSize = 170;
};

class PackBuilder {
public:
    explicit PackBuilder(PackOptions options);
    // Builds the pack; false after printing every problem to standard error
    // (bad input, a character without stroke data, a failed tool).
    bool run();

private:
    PackOptions m_options;
};

}  // namespace packgen
