/*
 * Turns the command line into DesktopOptions and picks the default data folder from the
 * environment. parse() walks the arguments once from left to right, and the helpers check or
 * normalise each value. It stops at the first error, and options already read keep their new
 * values.
 */
#include "platform/desktop/DesktopOptions.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

bool parseSize(const std::string& text, Size& out)
{
    const std::size_t x = text.find('x');
    // Rejects a missing number on either side, as in "x800" or "480x".
    if (x == std::string::npos || x == 0 || x + 1 >= text.size())
        return false;
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    // The width's digits must run right up to the x; "48ax800" stops at the a and fails.
    if (end != text.c_str() + x)
        return false;
    const long h = std::strtol(text.c_str() + x + 1, &end, 10);
    // Both sides may be 16 to 8192 inclusive. A number too large for long is saturated by strtol
    // and so fails here too.
    if (*end != '\0' || w < 16 || h < 16 || w > 8192 || h > 8192)
        return false;
    out = Size(float(w), float(h));
    return true;
}

// The number `text` writes plainly ("24", not "024" or "+24"); 0 for any other text.
int plainNumber(const std::string& text)
{
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // Writing the number back and comparing catches other spellings: "024" comes back as "24", and
    // an empty text as "0".
    if (*end != '\0' || number < INT_MIN || number > INT_MAX || std::to_string(number) != text)
        return 0;
    return int(number);
}

std::string withSeparator(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir.push_back('/');
    return dir;
}

}  // namespace

std::string DesktopOptions::defaultWritableDir()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset.
    if (data && *data)
        return withSeparator(data) + "qumfen/";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return withSeparator(home) + ".local/share/qumfen/";
    return "./qumfen-data/";
}

bool DesktopOptions::parse(int argc, const char* const* argv, std::string& error, const GameRefusal& refuseGame)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool takesValue = option == "--size" || option == "--resources" || option == "--writable" ||
                                option == "--tour" || option == "--game";
        if (option == "--headless") {
            headless = true;
            continue;
        }
        if (!takesValue) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc || std::strlen(argv[i + 1]) == 0) {
            error = option + " needs a value";
            return false;
        }
        // The next argument is consumed whatever it looks like, so "--size --headless" fails as a
        // bad size.
        const std::string value = argv[++i];
        if (option == "--size" && !parseSize(value, windowSize)) {
            error = "--size wants WxH, e.g. 480x800";
            return false;
        }
        if (option == "--game") {
            // Stored before the question is asked, so a refused number stays in `game`. refuseGame
            // must hold a callable.
            game = plainNumber(value);
            error = refuseGame(*game);
            if (!error.empty())
                return false;
        }
        if (option == "--resources")
            resourceDir = value;
        else if (option == "--writable")
            writableDir = withSeparator(value);
        else if (option == "--tour")
            tourDir = value;
    }
    return true;
}

}  // namespace platform
