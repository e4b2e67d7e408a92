#include "platform/render/TextureCache.h"

#include <atomic>

namespace platform {

namespace {
// Read by the texture loader thread while the main thread may install another.
std::atomic<ImageCodec*> g_codec{nullptr};
}  // namespace

void ImageCodec::install(ImageCodec* codec)
{
    g_codec = codec;
}

ImageCodec* ImageCodec::get()
{
    return g_codec;
}

}  // namespace platform
