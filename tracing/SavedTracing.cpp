/*
 * Makes and recognises the file names of saved tracings. freeFileName() tries names from
 * fileName() until `exists` denies one, and isOwnedPath() strips the folder and leaves the rest to
 * isFileName(), which accepts only numbers in the form fileName() prints.
 */
#include "tracing/SavedTracing.h"

#include <cstdint>
#include <cstdio>

#include "shell/DateUtils.h"

namespace SavedTracing {

namespace {

constexpr int numbersPerSecond = 100;

// Digits of a decimal number without leading zeros from `pos`; moves `pos`.
bool readNumber(const std::string& text, std::size_t& pos, bool allowMinus, long long& value)
{
    bool negative = false;
    if (allowMinus && pos < text.size() && text[pos] == '-') {
        negative = true;
        ++pos;
    }
    const std::size_t start = pos;
    value = 0;
    // At most 11 digits are read, so `value` cannot overflow; a further digit stays at `pos` and
    // fails the caller's next test.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 11) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    const std::size_t digits = pos - start;
    // Refuses forms that %d does not print, such as "007" and, just below, "-0".
    if (digits == 0 || (digits > 1 && text[start] == '0'))
        return false;
    if (negative && value == 0)
        return false;
    if (negative)
        value = -value;
    return true;
}

}  // namespace

std::string fileName(double nowSeconds, int number)
{
    const auto whole = static_cast<std::int64_t>(nowSeconds);
    // Keeps the low 32 bits: 2147483648 becomes -2147483648, which is why isFileName() allows a
    // minus before the seconds.
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole)));
    char buffer[256] = {};
    std::snprintf(buffer, sizeof buffer, "image_%d_%d.png", int(low), number);
    return buffer;
}

std::string freeFileName(const std::string& folder, double nowSeconds, const std::function<int()>& draw,
                         const std::function<bool(const std::string&)>& exists)
{
    // Draws can repeat, so a hundred of them may miss a free number; the second loop tries each
    // number once.
    for (int attempt = 0; attempt < numbersPerSecond; ++attempt) {
        const std::string name = fileName(nowSeconds, draw());
        // The two are joined as they are, so `folder` must end with a separator.
        if (!exists(folder + name))
            return name;
    }
    for (int number = 1; number <= numbersPerSecond; ++number) {
        const std::string name = fileName(nowSeconds, number);
        if (!exists(folder + name))
            return name;
    }
    return {};
}

bool isFileName(const std::string& name)
{
    static const std::string prefix = "image_";
    static const std::string suffix = ".png";
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    std::size_t pos = prefix.size();
    long long seconds = 0;
    long long number = 0;
    if (!readNumber(name, pos, true, seconds))
        return false;
    if (seconds < INT32_MIN || seconds > INT32_MAX)
        return false;
    if (pos >= name.size() || name[pos] != '_')
        return false;
    ++pos;
    if (!readNumber(name, pos, false, number))
        return false;
    if (number < 1 || number > numbersPerSecond)
        return false;
    // Compares everything that is left, so text after ".png" is refused too.
    return name.compare(pos, std::string::npos, suffix) == 0;
}

bool isOwnedPath(const std::string& path, const std::string& writableFolder)
{
    // An empty folder would be a prefix of any path, so it owns none.
    if (writableFolder.empty() || path.size() <= writableFolder.size())
        return false;
    if (path.compare(0, writableFolder.size(), writableFolder) != 0)
        return false;
    const std::string name = path.substr(writableFolder.size());
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos && isFileName(name);
}

std::string title(const std::string& writeRecordText, const std::string& arrow, double nowSeconds)
{
    return writeRecordText + arrow + DateUtils::getTimeStringByMills(nowSeconds);
}

}  // namespace SavedTracing
