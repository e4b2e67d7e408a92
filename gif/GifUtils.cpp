#include "gif/GifUtils.h"

#include <cstring>

bool GifUtils::isGifFile(FILE* file)
{
    if (!file)
        return false;
    const long position = std::ftell(file);
    char signature[6] = {};
    const std::size_t count = std::fread(signature, 1, sizeof(signature), file);
    std::fseek(file, position, SEEK_SET);
    if (count != sizeof(signature))
        return false;
    return std::memcmp(signature, "GIFVER", 6) == 0 || std::memcmp(signature, "GIF87a", 6) == 0 ||
           std::memcmp(signature, "GIF89a", 6) == 0;
}

void GifUtils::closeGif(GifFileType* gif)
{
    if (!gif)
        return;
    int error = 0;
    DGifCloseFile(gif, &error);
}

GifFileType* GifUtils::openAndSlurp(void* userData, InputFunc read)
{
    int error = 0;
    GifFileType* gif = DGifOpen(userData, read, &error);
    if (!gif)
        return nullptr;
    // The screen size is known after the open; refuse huge screens before
    // giflib spends memory on their frames.
    if (gif->SWidth > kMaxScreenSide || gif->SHeight > kMaxScreenSide ||
        DGifSlurp(gif) != GIF_OK) {
        closeGif(gif);
        return nullptr;
    }
    return gif;
}
