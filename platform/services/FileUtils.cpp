/*
 * Keeps the process-wide FileUtils pointer, which is not owned and starts as null.
 */
#include "platform/services/FileUtils.h"

namespace platform {

namespace {
FileUtils* g_fileUtils = nullptr;
}

FileUtils* FileUtils::getInstance()
{
    return g_fileUtils;
}

void FileUtils::setInstance(FileUtils* instance)
{
    g_fileUtils = instance;
}

}  // namespace platform
