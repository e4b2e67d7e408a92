// Cairo keeps the fonts it has opened, and fontconfig its patterns, for the
// life of the process; both are let go when the tests end, so that the leak
// checker reports only the generator's own leaks.

#include <gtest/gtest.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace {

class FontCaches : public ::testing::Environment {
public:
    void TearDown() override
    {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

const ::testing::Environment* const kFontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

}  // namespace
