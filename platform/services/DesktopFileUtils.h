#pragma once
// FileUtils on a POSIX file system. Relative names in writes and removals are
// taken inside the writable folder, and refused when a part of them is "..";
// reads and lookups search the resource folders in order, and read only
// regular files of at most kMaxReadBytes.

#include <string>
#include <vector>

#include "platform/services/FileUtils.h"

namespace platform {

class DesktopFileUtils : public FileUtils {
public:
    // Creates the writable folder (and its parents) when missing.
    DesktopFileUtils(const std::string& writablePath, const std::vector<std::string>& searchPaths);

    // FileUtils, as documented there.
    std::string getWritablePath() const override { return m_writablePath; }
    void setWritablePath(const std::string& path) override;
    void setSearchPaths(const std::vector<std::string>& paths) override;
    void addSearchPathFront(const std::string& path) override;
    const std::vector<std::string>& getSearchPaths() const override { return m_searchPaths; }
    std::string fullPathForFilename(const std::string& name) const override;
    bool isFileExist(const std::string& path) const override;
    bool getDataFromFile(const std::string& path, std::vector<std::uint8_t>& out) const override;
    std::string getStringFromFile(const std::string& path) const override;
    bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) override;
    bool writeStringToFile(const std::string& text, const std::string& path) override;
    bool removeFile(const std::string& path) override;

    // Largest file getDataFromFile reads.
    static constexpr long kMaxReadBytes = 64L << 20;

    // Creates `path` and its missing parents; false when it cannot.
    static bool createDirectories(const std::string& path);

private:
    std::string writeTarget(const std::string& path) const;
    bool writeBytes(const char* data, std::size_t size, const std::string& path);

    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
};

}  // namespace platform
