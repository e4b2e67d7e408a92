#include "store/StartupCleanup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/services/FileUtils.h"
#include "store/SqliteManager.h"

namespace StartupCleanup {

namespace {

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// mkstemp's six characters after ".tmp-".
bool isAtomicWriteTemporary(const std::string& name)
{
    const std::size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0 || name.size() - mark != 11)
        return false;
    for (std::size_t i = mark + 5; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Files changed this close to now may belong to a save that another running
// instance has not finished yet (the picture is written before its row).
constexpr std::int64_t kRecentMicros = 10LL * 60LL * 1000000LL;

struct FolderFile {
    std::string name;
    std::int64_t modifiedMicros = 0;
};

// The regular files directly inside `folder` (links and folders are skipped).
std::vector<FolderFile> regularFilesIn(const std::string& folder)
{
    std::vector<FolderFile> files;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return files;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info {};
        if (::lstat((folder + name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
            files.push_back({name, std::int64_t(info.st_mtim.tv_sec) * 1000000 + info.st_mtim.tv_nsec / 1000});
    }
    ::closedir(dir);
    return files;
}

// "user_record.db3.damaged-<n>", without the journals that moved with it.
bool isSetAsideCopy(const std::string& name)
{
    const std::string prefix = std::string(SqliteManager::kDatabaseName) + ".damaged-";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// Adds the file names that the rows behind an open `store` list; false when
// they cannot all be read.
bool addListedNames(SqliteManager& store, std::set<std::string>& listed)
{
    std::vector<std::string> paths;
    const bool read = store.listSavedFilePaths(paths);
    store.closeDataBase();
    for (const std::string& path : paths)
        listed.insert(fileNameOf(path));
    return read;
}

// The file names that the rows of the open `store` and of every set-aside
// copy among `files` list; false when any of them cannot be read, since its
// rows may name any picture.
bool listedNames(SqliteManager& store, const std::vector<FolderFile>& files, std::set<std::string>& listed)
{
    if (!addListedNames(store, listed))
        return false;
    for (const FolderFile& file : files) {
        if (!isSetAsideCopy(file.name))
            continue;
        SqliteManager copy;
        if (!copy.openSetAsideCopy(file.name) || !addListedNames(copy, listed))
            return false;
    }
    return true;
}

}  // namespace

int run(const std::function<bool(const std::string&)>& isSavedTracingName)
{
    platform::FileUtils* files = platform::FileUtils::getInstance();
    const std::string folder = files ? files->getWritablePath() : std::string();
    if (folder.empty() || folder.back() != '/')
        return 0;
    SqliteManager store;
    const bool storeOpen = store.openOrCreateSqliteDatebase();
    // Listed after the open, which may set a damaged store aside.
    const std::vector<FolderFile> folderFiles = regularFilesIn(folder);
    const std::int64_t now = platform::Clock::nowMicros();
    std::vector<std::string> doomed;
    std::vector<std::string> tracings;
    for (const FolderFile& file : folderFiles) {
        const std::string& name = file.name;
        if (std::abs(now - file.modifiedMicros) < kRecentMicros)
            continue;
        if (isAtomicWriteTemporary(name) ||
            (endsWith(name, ".tmp") && isSavedTracingName(name.substr(0, name.size() - 4))))
            doomed.push_back(name);
        else if (isSavedTracingName(name))
            tracings.push_back(name);
    }
    // The rows are read only when some tracing could go.
    std::set<std::string> listed;
    if (!tracings.empty() && storeOpen && listedNames(store, folderFiles, listed)) {
        for (const std::string& name : tracings) {
            if (listed.count(name) == 0)
                doomed.push_back(name);
        }
    }
    int removed = 0;
    for (const std::string& name : doomed) {
        if (files->removeFile(folder + name))
            ++removed;
    }
    return removed;
}

}  // namespace StartupCleanup
