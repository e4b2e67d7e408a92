#pragma once
// Reads the manifest files: one picture, sound or voice per line.
//   picture NAME WIDTH HEIGHT STYLE COLOR LABEL
//   sound NAME KIND SECONDS
//   voice NAME LANG TEXT   (for LANG zh, TEXT is tone-marked pinyin)
// '#' starts a comment line; LABEL and TEXT are the rest of the line. For the
// frame style a LABEL "k/n" draws step k of an n-frame burst; for the thing
// style LABEL names the thing drawn (see ThingPainter); for the entry style
// (a chooser entry showing its module's thing) LABEL is the thing's picture,
// "twemoji:CODE" or "drawn:NAME" with an optional "@SCALE", then the title.

#include <string>
#include <vector>

#include "tools/packgen/PackPlan.h"

namespace packgen {

class Manifest {
public:
    // Adds the entry of one line to `plan`; a blank or comment line adds
    // nothing. False with `error` set when the line is malformed.
    static bool parseLine(const std::string& line, const std::string& origin, PackPlan& plan, std::string& error);
    // Adds every entry of a manifest file; false when the file cannot be read
    // or any line is malformed (each problem appended to `errors`).
    static bool load(const std::string& path, PackPlan& plan, std::vector<std::string>& errors);
    // True for a pack name the manifests may use: a relative path of
    // letters, digits, '_', '-' and '.', folders allowed, no "..", not under
    // "bihua/" (the stroke-order animations are the generator's own).
    static bool isValidName(const std::string& name);
};

}  // namespace packgen
