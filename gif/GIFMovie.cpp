/*
 * Decodes a GIF from a stdio stream, pulled in through a read callback and handed to the base
 * class.
 */
#include "gif/GIFMovie.h"

#include "gif/GifUtils.h"

namespace {

int gifStdioRead(GifFileType* gif, GifByteType* buffer, int length)
{
    return int(std::fread(buffer, 1, std::size_t(length), static_cast<FILE*>(gif->UserData)));
}

}  // namespace

bool GIFMovie::init(const char* path)
{
    // A null path or failed open becomes a null file, which the overload turns into false.
    return init(path ? std::fopen(path, "rb") : nullptr);
}

bool GIFMovie::init(FILE* file)
{
    GifFileType* gif = nullptr;
    if (file) {
        gif = GifUtils::openAndSlurp(file, gifStdioRead);
        std::fclose(file);
    }
    // Also runs with null, so a failed init still reaches the base.
    adoptGif(gif);
    return gif != nullptr;
}
