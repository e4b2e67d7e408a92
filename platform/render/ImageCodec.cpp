#include "platform/render/TextureCache.h"

namespace platform {

namespace {
ImageCodec* g_codec = nullptr;
}

void ImageCodec::install(ImageCodec* codec)
{
    g_codec = codec;
}

ImageCodec* ImageCodec::get()
{
    return g_codec;
}

}  // namespace platform
