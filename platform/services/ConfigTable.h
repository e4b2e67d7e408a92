#pragma once
// The UI text table: keys to texts loaded from a property list resource.

#include <string>

#include "platform/base/Value.h"

namespace platform {

class ConfigTable {
public:
    // The installed table; before any is installed, a process-wide empty one.
    static ConfigTable* getInstance();
    // Installs `table` (not owned); null goes back to the process-wide table.
    static void setInstance(ConfigTable* table);

    // Replaces the table with the file `name` (found through FileUtils); a
    // missing or malformed file leaves the table empty and returns false.
    bool loadConfigFile(const std::string& name);
    // The value under `key`, or `defaultValue` when there is none.
    Value getValue(const std::string& key, const Value& defaultValue = Value()) const;
    // Sets one entry (tests and code-built tables).
    void setValue(const std::string& key, const Value& value);
    // Empties the table.
    void clear();
    // Number of entries.
    std::size_t size() const { return m_values.size(); }

private:
    ValueMap m_values;
};

}  // namespace platform
