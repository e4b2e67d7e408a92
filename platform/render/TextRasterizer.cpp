/*
 * Holds the installed rasterizer in a plain global pointer, which is never deleted here.
 */
#include "platform/render/TextRasterizer.h"

namespace platform {

namespace {
TextRasterizer* g_rasterizer = nullptr;
}

void TextRasterizer::install(TextRasterizer* rasterizer)
{
    g_rasterizer = rasterizer;
}

TextRasterizer* TextRasterizer::get()
{
    return g_rasterizer;
}

}  // namespace platform
