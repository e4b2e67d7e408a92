#include "store/StartupCleanup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <set>
#include <vector>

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

// Names of the regular files directly inside `folder` (links and folders are skipped).
std::vector<std::string> regularFilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat info {};
        if (::lstat((folder + name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

// The file names the rows list; false when they cannot be trusted to be complete.
bool listedNames(const std::vector<std::string>& folderNames, std::set<std::string>& listed)
{
    for (const std::string& name : folderNames) {
        if (name.rfind(std::string(SqliteManager::kDatabaseName) + ".damaged-", 0) == 0)
            return false;
    }
    SqliteManager store;
    if (!store.openOrCreateSqliteDatebase())
        return false;
    std::vector<std::string> paths;
    const bool read = store.listSavedFilePaths(paths);
    store.closeDataBase();
    for (const std::string& path : paths)
        listed.insert(fileNameOf(path));
    return read;
}

}  // namespace

int run(const std::function<bool(const std::string&)>& isSavedTracingName)
{
    platform::FileUtils* files = platform::FileUtils::getInstance();
    const std::string folder = files ? files->getWritablePath() : std::string();
    if (folder.empty() || folder.back() != '/')
        return 0;
    const std::vector<std::string> names = regularFilesIn(folder);
    std::set<std::string> listed;
    const bool rowsKnown = listedNames(names, listed);
    int removed = 0;
    for (const std::string& name : names) {
        const bool temporary = isAtomicWriteTemporary(name) ||
                               (endsWith(name, ".tmp") && isSavedTracingName(name.substr(0, name.size() - 4)));
        const bool orphan = rowsKnown && isSavedTracingName(name) && listed.count(name) == 0;
        if ((temporary || orphan) && files->removeFile(folder + name))
            ++removed;
    }
    return removed;
}

}  // namespace StartupCleanup
