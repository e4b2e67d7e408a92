#pragma once
// The pack's UI text table: key -> text, merged from several plist files and
// the card content, written as one plist dict. A key defined twice is an
// error, so no text silently replaces another.

#include <map>
#include <string>
#include <vector>

namespace packgen {

class StringTable {
public:
    // Adds one text; false (table unchanged, problem in `errors`) when the
    // key is empty or already defined.
    bool add(const std::string& key, const std::string& value, const std::string& origin,
             std::vector<std::string>& errors);
    // Adds every key of a plist dict of <key>/<string> pairs; false when the
    // file cannot be parsed, holds another kind of value or repeats a key.
    bool addPlist(const std::string& path, std::vector<std::string>& errors);
    // Writes the table as a plist dict (keys in order), atomically; false when
    // the file cannot be written.
    bool write(const std::string& path) const;
    const std::map<std::string, std::string>& entries() const { return m_values; }

private:
    std::map<std::string, std::string> m_values;
    std::map<std::string, std::string> m_origins;
};

}  // namespace packgen
