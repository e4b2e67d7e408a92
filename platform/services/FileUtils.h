#pragma once
// Resource lookup and the writable folder. Missing files give empty results,
// never exceptions.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class FileUtils {
public:
    virtual ~FileUtils() = default;
    static FileUtils* getInstance();
    static void setInstance(FileUtils* instance);

    // The writable folder, with a trailing separator.
    virtual std::string getWritablePath() const = 0;
    virtual void setWritablePath(const std::string& path) = 0;
    // Resource folders searched in order (tests may put their own in front).
    virtual void setSearchPaths(const std::vector<std::string>& paths) = 0;
    virtual void addSearchPathFront(const std::string& path) = 0;
    virtual const std::vector<std::string>& getSearchPaths() const = 0;
    // Absolute paths are returned unchanged; otherwise the first search path
    // holding the name; empty when none does.
    virtual std::string fullPathForFilename(const std::string& name) const = 0;
    virtual bool isFileExist(const std::string& path) const = 0;
    // Empty vector (and false) when the file cannot be read.
    virtual bool getDataFromFile(const std::string& path, std::vector<std::uint8_t>& out) const = 0;
    virtual std::string getStringFromFile(const std::string& path) const = 0;
    // Atomic: temporary file, flush, rename.
    virtual bool writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) = 0;
    virtual bool writeStringToFile(const std::string& text, const std::string& path) = 0;
    // Also drops a cached texture of that path.
    virtual bool removeFile(const std::string& path) = 0;
};

}  // namespace platform
