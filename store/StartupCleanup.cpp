#include "store/StartupCleanup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/services/FileUtils.h"
#include "store/PendingSave.h"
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

// Files changed this close to now may belong to a save that another running
// instance has not finished yet (the note is written before the picture).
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

// Whether the note `notePicture` names can go: its save is now recorded, or
// it never wrote its picture (and is not recent). Writes the row on the way.
bool finishSave(SqliteManager& store, const std::string& folder, const std::string& notePicture, bool pictureThere,
                bool recent)
{
    if (!pictureThere)
        return !recent;
    PendingSave note;
    return PendingSave::read(PendingSave::noteOf(folder + notePicture), note) &&
           store.recordSavedTracing(note.table, note.first, note.second, note.title, folder + notePicture);
}

}  // namespace

int run(const std::function<bool(const std::string&)>& isSavedTracingName)
{
    platform::FileUtils* files = platform::FileUtils::getInstance();
    const std::string folder = files ? files->getWritablePath() : std::string();
    if (folder.empty() || folder.back() != '/')
        return 0;
    const std::vector<FolderFile> folderFiles = regularFilesIn(folder);
    std::set<std::string> names;
    for (const FolderFile& file : folderFiles)
        names.insert(file.name);
    const std::int64_t now = platform::Clock::nowMicros();
    SqliteManager store;
    const bool storeOpen = store.openOrCreateSqliteDatebase();
    std::vector<std::string> doomed;
    for (const FolderFile& file : folderFiles) {
        const std::string& name = file.name;
        const bool recent = std::abs(now - file.modifiedMicros) < kRecentMicros;
        const std::string notePicture = PendingSave::pictureOf(name);
        if (!notePicture.empty() && isSavedTracingName(notePicture)) {
            if (storeOpen && finishSave(store, folder, notePicture, names.count(notePicture) > 0, recent))
                doomed.push_back(name);
        } else if (!recent && (isAtomicWriteTemporary(name) ||
                               (endsWith(name, ".tmp") && isSavedTracingName(name.substr(0, name.size() - 4))))) {
            doomed.push_back(name);
        }
    }
    store.closeDataBase();
    int removed = 0;
    for (const std::string& name : doomed) {
        if (files->removeFile(folder + name))
            ++removed;
    }
    return removed;
}

}  // namespace StartupCleanup
