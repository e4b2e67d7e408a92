// Cairo keeps the fonts it has opened, and fontconfig its patterns, for the
// life of the process; both are let go when the tests end, so that the leak
// checker reports only the generator's own leaks. The app's text faces, kept
// by the SDL backend for the process, go first: fontconfig may end only once
// no configuration of its own is left.

#include <gtest/gtest.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include "platform/sdl/SdlBackend.h"

namespace {

class FontCaches : public ::testing::Environment {
public:
    void TearDown() override
    {
        platform::sdl::shutdownBackend();
        cairo_debug_reset_static_data();
        FcFini();
    }
};

const ::testing::Environment* const kFontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

}  // namespace
