/*
 * Finds, reads, writes and removes files through POSIX calls. Reads try the search folders in
 * order, while writes and removals place a relative name in the writable folder, so a written file
 * is found again by that name only if its folder is searched too. Non-empty folder strings end in
 * a slash, which lets names be appended directly. Writing fills a temporary file and renames it
 * over the target, so the old content stays until the new is complete.
 */
#include "platform/services/DesktopFileUtils.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/render/TextureCache.h"

namespace platform {

namespace {

std::string withTrailingSeparator(const std::string& path)
{
    // An empty path stays empty; adding a slash would turn it into the root folder.
    if (path.empty() || path.back() == '/') {
        return path;
    }
    return path + '/';
}

// Folders are kept absolute: the full paths handed out are then read back
// as they are, whatever the working directory.
std::string absoluteFolder(const std::string& path)
{
    if (path.empty()) {
        return path;
    }
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // lexically_normal edits only the text, without following links: "/data/./x/../res" becomes
    // "/data/res". On an error the path is kept as given.
    return withTrailingSeparator(error ? path : absolute.lexically_normal().string());
}

bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        // One call may take only part of the data: if 60 of 100 bytes are written, the next round
        // passes the last 40. A call interrupted by a signal is repeated.
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable.
void syncDirectoryOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    // "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d".
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

DesktopFileUtils::DesktopFileUtils(const std::string& writablePath, const std::vector<std::string>& searchPaths)
{
    setWritablePath(writablePath);
    setSearchPaths(searchPaths);
}

bool DesktopFileUtils::createDirectories(const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Asks for the final state, because create_directories also returns false when the folder
    // already exists.
    return std::filesystem::is_directory(path, error);
}

void DesktopFileUtils::setWritablePath(const std::string& path)
{
    m_writablePath = absoluteFolder(path);
    createDirectories(m_writablePath);
}

void DesktopFileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    m_searchPaths.clear();
    for (const std::string& path : paths) {
        m_searchPaths.push_back(absoluteFolder(path));
    }
}

void DesktopFileUtils::addSearchPathFront(const std::string& path)
{
    // The first match wins, so files here hide those of the same name in later folders.
    m_searchPaths.insert(m_searchPaths.begin(), absoluteFolder(path));
}

std::string DesktopFileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) {
        return "";
    }
    // An absolute name is returned without a look at the disk, which is why isFileExist checks the
    // result again.
    if (name.front() == '/') {
        return name;
    }
    for (const std::string& folder : m_searchPaths) {
        std::string candidate = folder + name;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return "";
}

bool DesktopFileUtils::isFileExist(const std::string& path) const
{
    std::string full = fullPathForFilename(path);
    return !full.empty() && isRegularFile(full);
}

bool DesktopFileUtils::getDataFromFile(const std::string& path, std::vector<std::uint8_t>& out) const
{
    out.clear();
    std::string full = fullPathForFilename(path);
    if (full.empty()) {
        return false;
    }
    // Non-blocking, so that opening a pipe does not wait for a writer; only
    // regular files are read, so a device cannot feed bytes without end.
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // The opened file is checked rather than its path, so the answer holds for the very file being
    // read.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxReadBytes;
    std::uint8_t buffer[65536];
    while (ok) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // Zero means the end of the file and is a success; a negative count is an error.
            ok = n == 0;
            break;
        }
        out.insert(out.end(), buffer, buffer + n);
        // The file may grow while it is read.
        ok = out.size() <= std::size_t(kMaxReadBytes);
    }
    ::close(fd);
    if (!ok) {
        out.clear();
    }
    return ok;
}

std::string DesktopFileUtils::getStringFromFile(const std::string& path) const
{
    std::vector<std::uint8_t> data;
    getDataFromFile(path, data);
    // A failed read leaves data empty, so the result is the same as for an empty file.
    return std::string(data.begin(), data.end());
}

std::string DesktopFileUtils::writeTarget(const std::string& path) const
{
    if (path.empty() || path.front() == '/') {
        return path;
    }
    // A relative name stays inside the writable folder.
    for (const auto& part : std::filesystem::path(path)) {
        // Whole path parts are compared: "a..b" is accepted, while "a/../b" is refused although it
        // would end up inside.
        if (part == "..") {
            return "";
        }
    }
    return m_writablePath + path;
}

bool DesktopFileUtils::writeBytes(const char* data, std::size_t size, const std::string& path)
{
    std::string target = writeTarget(path);
    if (target.empty() || target.back() == '/') {
        return false;
    }
    // The temporary sits next to the target so the rename stays on one file system.
    std::string temporary = target + ".tmp-XXXXXX";
    // mkostemp replaces the X's in place, so temporary holds the real name for the rename or
    // unlink below.
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // mkostemp gives access to the owner alone, hence the fchmod. The fsync must precede the
    // rename, or a crash could leave the target's name on incomplete data.
    bool ok = writeAll(fd, data, size) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // close stands first so that it runs after a failed write too, and its own failure also
    // cancels the rename.
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), target.c_str()) == 0) {
        syncDirectoryOf(target);
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

bool DesktopFileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path)
{
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

bool DesktopFileUtils::writeStringToFile(const std::string& text, const std::string& path)
{
    return writeBytes(text.data(), text.size(), path);
}

bool DesktopFileUtils::removeFile(const std::string& path)
{
    std::string target = writeTarget(path);
    if (target.empty()) {
        return false;
    }
    // A texture made from the old file must not outlive it.
    TextureCache::getInstance()->removeTextureForKey(path);
    // A texture may be cached under the name as given or under the full path, so both keys are
    // dropped; for an absolute path they are the same.
    if (target != path) {
        TextureCache::getInstance()->removeTextureForKey(target);
    }
    return ::unlink(target.c_str()) == 0;
}

}  // namespace platform
