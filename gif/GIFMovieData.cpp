/*
 * Decodes a GIF held in memory and turns chosen frames into textures. The bytes go through m_file
 * to giflib, and the base class adopts the resulting handle. A still picture is made by moving the
 * decoder's time and wrapping the composed bitmap.
 */
#include "gif/GIFMovieData.h"

#include <algorithm>
#include <vector>

#include "gif/GifUtils.h"
#include "platform/render/Texture.h"
#include "platform/services/FileUtils.h"

namespace {

int gifMemoryRead(GifFileType* gif, GifByteType* buffer, int length)
{
    return int(static_cast<FileData*>(gif->UserData)->ReadData(buffer, length));
}

}  // namespace

bool GIFMovieData::init(const char* path)
{
    platform::FileUtils* files = platform::FileUtils::getInstance();
    if (!path || !files)
        return false;
    std::vector<std::uint8_t> bytes;
    files->getDataFromFile(files->fullPathForFilename(path), bytes);
    return initWithData(bytes.data(), long(bytes.size()));
}

bool GIFMovieData::initWithData(const unsigned char* bytes, long size)
{
    // giflib pulls its input from m_file while openAndSlurp runs, so the data must be set first.
    m_file.SetData(bytes, size);
    GifFileType* gif = GifUtils::openAndSlurp(&m_file, gifMemoryRead);
    // After a failed decode this passes null, which closes any earlier GIF and leaves the decoder
    // closed.
    adoptGif(gif);
    return gif != nullptr;
}

platform::Texture* GIFMovieData::textureAtIndex(int frameIndex)
{
    const int count = getFrameCount();
    if (count < 1)
        return nullptr;
    const int k = std::clamp(frameIndex, 0, count);
    // Four frames over 400 ms with index 3 give 400 / 4 * 3 = 300 ms.
    setTime(std::uint32_t(float(duration()) / float(count) * float(k)));
    const Bitmap* picture = bitmap();
    if (!picture || !picture->isValid())
        return nullptr;
    return platform::Texture::createWithImage(picture->toImage());
}

platform::Texture* GIFMovieData::GetTexture(int frameIndex)
{
    const std::uint32_t remembered = getTime();
    platform::Texture* texture = textureAtIndex(frameIndex);
    // Without this, taking a still picture would move the playing position.
    setTime(remembered);
    return texture;
}

platform::Texture* GIFMovieData::StaticGetTexture(const char* path, int frameIndex)
{
    GIFMovieData decoder;
    return decoder.init(path) ? decoder.textureAtIndex(frameIndex) : nullptr;
}
