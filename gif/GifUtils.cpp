#include "gif/GifUtils.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// A frame is kept only where it falls inside the screen, so the memory a
// frame takes is bounded by the screen whatever size it declares; a frame
// wholly outside keeps nothing.
GifImageDesc keptPart(const GifFileType& gif, const GifImageDesc& desc)
{
    GifImageDesc kept = desc;
    kept.Width = std::clamp(gif.SWidth - desc.Left, 0, desc.Width);
    kept.Height = std::clamp(gif.SHeight - desc.Top, 0, desc.Height);
    if (kept.Width == 0 || kept.Height == 0)
        kept.Width = kept.Height = 0;
    return kept;
}

// Calls `row(y)` for the rows of a frame in the order the file stores them,
// stopping at the first false.
template <class RowReader>
bool forEachStoredRow(const GifImageDesc& desc, RowReader&& row)
{
    if (!desc.Interlace) {
        for (int y = 0; y < desc.Height; ++y)
            if (!row(y))
                return false;
        return true;
    }
    static constexpr int kOffsets[] = {0, 4, 2, 1};
    static constexpr int kJumps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kOffsets[pass]; y < desc.Height; y += kJumps[pass])
            if (!row(y))
                return false;
    return true;
}

// Decodes the frame, keeping the part inside the screen as the frame's
// raster; the frame's rectangle becomes that part. Rows that fit whole go
// straight into the raster (a frame inside the screen stored row after row
// in one call); only rows cut at the screen's edge pass through `line`,
// which serves every frame of the file.
bool readRaster(GifFileType* gif, SavedImage& frame, std::vector<GifByteType>& line)
{
    const GifImageDesc declared = frame.ImageDesc;
    const GifImageDesc kept = keptPart(*gif, declared);
    const std::size_t keptWidth = std::size_t(kept.Width);
    if (keptWidth > 0) {
        frame.RasterBits = static_cast<GifByteType*>(std::malloc(keptWidth * std::size_t(kept.Height)));
        if (!frame.RasterBits)
            return false;
    }
    frame.ImageDesc.Width = kept.Width;
    frame.ImageDesc.Height = kept.Height;
    const bool wholeRows = kept.Width == declared.Width;
    const bool allRows = kept.Height == declared.Height;
    // The pixel budget keeps width x height of a frame within int.
    if (wholeRows && allRows && !declared.Interlace)
        return DGifGetLine(gif, frame.RasterBits, declared.Width * declared.Height) == GIF_OK;
    if (!wholeRows || !allRows)
        line.resize(std::size_t(declared.Width));
    return forEachStoredRow(declared, [&](int y) {
        GifByteType* row = y < kept.Height ? frame.RasterBits + std::size_t(y) * keptWidth : nullptr;
        if (row && wholeRows)
            return DGifGetLine(gif, row, declared.Width) == GIF_OK;
        if (DGifGetLine(gif, line.data(), declared.Width) != GIF_OK)
            return false;
        if (row)
            std::memcpy(row, line.data(), keptWidth);
        return true;
    });
}

// Collects an extension record's blocks on the handle, where the next frame takes them over.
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
// at every frame's declared size before decoding it: all frames together
// stay within kMaxDecodedPixels, which bounds the decoding work too.
bool readAllRecords(GifFileType* gif)
{
    std::size_t decodedPixels = 0;
    std::vector<GifByteType> line;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    do {
        if (DGifGetRecordType(gif, &record) != GIF_OK)
            return false;
        if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) != GIF_OK)
                return false;
            SavedImage& frame = gif->SavedImages[gif->ImageCount - 1];
            if (frame.ImageDesc.Width < 1 || frame.ImageDesc.Height < 1)
                return false;
            decodedPixels += std::size_t(frame.ImageDesc.Width) * std::size_t(frame.ImageDesc.Height);
            if (decodedPixels > GifUtils::kMaxDecodedPixels || !readRaster(gif, frame, line))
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
