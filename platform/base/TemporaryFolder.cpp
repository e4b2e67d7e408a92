/*
 * Creates a uniquely named folder and deletes it with the object, using an empty path to mean
 * there is nothing to delete.
 */
#include "platform/base/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

TemporaryFolder::TemporaryFolder(const std::string& prefix)
{
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error)
        return;
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so pattern then holds the real name.
    if (::mkdtemp(pattern.data()))
        m_path = pattern + "/";
}

TemporaryFolder::~TemporaryFolder()
{
    if (m_path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace platform
