#include "gif/GifUtils.h"

#include <cstdlib>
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

namespace {

// A frame may reach past the screen's edge (the compositor clips it), but a
// frame larger than the screen is refused.
bool fitsScreen(const GifFileType& gif, const GifImageDesc& desc)
{
    return desc.Width > 0 && desc.Height > 0 && desc.Width <= gif.SWidth && desc.Height <= gif.SHeight;
}

bool readRaster(GifFileType* gif, SavedImage& frame)
{
    const GifImageDesc& desc = frame.ImageDesc;
    const std::size_t size = std::size_t(desc.Width) * std::size_t(desc.Height);
    frame.RasterBits = static_cast<GifByteType*>(std::malloc(size));
    if (!frame.RasterBits)
        return false;
    if (!desc.Interlace)
        return DGifGetLine(gif, frame.RasterBits, int(size)) == GIF_OK;
    static constexpr int kOffsets[] = {0, 4, 2, 1};
    static constexpr int kJumps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kOffsets[pass]; y < desc.Height; y += kJumps[pass])
            if (DGifGetLine(gif, frame.RasterBits + std::size_t(y) * std::size_t(desc.Width), desc.Width) != GIF_OK)
                return false;
    return true;
}

// Collects an extension record's blocks into `pending`, which the next frame takes over.
bool readExtension(GifFileType* gif)
{
    int function = 0;
    GifByteType* data = nullptr;
    if (DGifGetExtension(gif, &function, &data) != GIF_OK)
        return false;
    while (data) {
        if (GifAddExtensionBlock(&gif->ExtensionBlockCount, &gif->ExtensionBlocks, function, data[0], &data[1]) !=
            GIF_OK)
            return false;
        function = CONTINUE_EXT_FUNC_CODE;
        if (DGifGetExtensionNext(gif, &data) != GIF_OK)
            return false;
    }
    return true;
}

// Reads the file one record at a time, as giflib's own slurp does, but looks
// at every frame's declared size before any memory is spent on its pixels:
// a frame must not be larger than the screen, and all frames together stay
// within kMaxDecodedPixels.
bool readAllRecords(GifFileType* gif)
{
    std::size_t decodedPixels = 0;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    do {
        if (DGifGetRecordType(gif, &record) != GIF_OK)
            return false;
        if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) != GIF_OK)
                return false;
            SavedImage& frame = gif->SavedImages[gif->ImageCount - 1];
            if (!fitsScreen(*gif, frame.ImageDesc))
                return false;
            decodedPixels += std::size_t(frame.ImageDesc.Width) * std::size_t(frame.ImageDesc.Height);
            if (decodedPixels > GifUtils::kMaxDecodedPixels || !readRaster(gif, frame))
                return false;
            frame.ExtensionBlocks = gif->ExtensionBlocks;
            frame.ExtensionBlockCount = gif->ExtensionBlockCount;
            gif->ExtensionBlocks = nullptr;
            gif->ExtensionBlockCount = 0;
        } else if (record == EXTENSION_RECORD_TYPE) {
            if (!readExtension(gif))
                return false;
        }
    } while (record != TERMINATE_RECORD_TYPE);
    return gif->ImageCount > 0;
}

}  // namespace

GifFileType* GifUtils::openAndSlurp(void* userData, InputFunc read)
{
    int error = 0;
    GifFileType* gif = DGifOpen(userData, read, &error);
    if (!gif)
        return nullptr;
    if (gif->SWidth < 1 || gif->SHeight < 1 || gif->SWidth > kMaxScreenSide || gif->SHeight > kMaxScreenSide ||
        !readAllRecords(gif)) {
        closeGif(gif);
        return nullptr;
    }
    return gif;
}
