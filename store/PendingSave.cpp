/*
 * Turns the row a picture is still to get into a small text note and back again. write and read
 * share one layout, four parts split by line feeds: table, first number, second number, title.
 * Both refuse a table that SqliteManager does not list, so the fields of a note that reads back
 * can go on to recordSavedTracing.
 */
#include "store/PendingSave.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/services/FileUtils.h"
#include "store/SqliteManager.h"

namespace {

const std::string kSuffix = ".saving";

// A whole decimal int, nothing before or after it.
bool parseInt(const std::string& text, int& value)
{
    // The longest int, -2147483648, has 11 characters.
    if (text.empty() || text.size() > 11)
        return false;
    char* end = nullptr;
    // strtol sets errno only on failure, so an older error left there would reject a good number.
    errno = 0;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    // Where long has 64 bits, 99999999999 fits it and only the range test turns it down.
    if (errno != 0 || end != text.c_str() + text.size() || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = int(parsed);
    return true;
}

}  // namespace

std::string PendingSave::noteOf(const std::string& picturePath)
{
    return picturePath + kSuffix;
}

std::string PendingSave::pictureOf(const std::string& notePath)
{
    const std::size_t size = notePath.size();
    // A name that is nothing but the suffix gives empty too; "image_7_4.png.saving" gives
    // "image_7_4.png".
    if (size <= kSuffix.size() || notePath.compare(size - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return {};
    return notePath.substr(0, size - kSuffix.size());
}

bool PendingSave::write(const std::string& picturePath) const
{
    platform::FileUtils* files = platform::FileUtils::getInstance();
    if (!files || !SqliteManager::isSavedTracingTable(table))
        return false;
    // The title comes last, so whatever it holds reads back whole.
    const std::string text = table + "\n" + std::to_string(first) + "\n" + std::to_string(second) + "\n" + title;
    return files->writeStringToFile(text, noteOf(picturePath));
}

bool PendingSave::read(const std::string& notePath, PendingSave& note)
{
    platform::FileUtils* files = platform::FileUtils::getInstance();
    if (!files)
        return false;
    const std::string text = files->getStringFromFile(notePath);
    const std::size_t afterTable = text.find('\n');
    // npos is passed along, as npos + 1 would wrap to 0 and search from the front again.
    const std::size_t afterFirst = afterTable == std::string::npos ? afterTable : text.find('\n', afterTable + 1);
    const std::size_t afterSecond = afterFirst == std::string::npos ? afterFirst : text.find('\n', afterFirst + 1);
    if (afterSecond == std::string::npos)
        return false;
    // Filled apart, so a failure leaves the caller's note as it was.
    PendingSave read;
    read.table = text.substr(0, afterTable);
    read.title = text.substr(afterSecond + 1);
    if (!SqliteManager::isSavedTracingTable(read.table) ||
        !parseInt(text.substr(afterTable + 1, afterFirst - afterTable - 1), read.first) ||
        !parseInt(text.substr(afterFirst + 1, afterSecond - afterFirst - 1), read.second))
        return false;
    note = std::move(read);
    return true;
}

bool PendingSave::remove(const std::string& picturePath)
{
    platform::FileUtils* files = platform::FileUtils::getInstance();
    return files && files->removeFile(noteOf(picturePath));
}
