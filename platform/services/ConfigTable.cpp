/*
 * Fills a key-to-value map from a property list and answers lookups from it, through an installed
 * or a process-wide table.
 */
#include "platform/services/ConfigTable.h"

#include <vector>

#include "platform/services/FileUtils.h"
#include "platform/services/PlistReader.h"

namespace platform {

namespace {
ConfigTable* g_table = nullptr;
}

ConfigTable* ConfigTable::getInstance()
{
    if (g_table) {
        return g_table;
    }
    static ConfigTable processTable;
    return &processTable;
}

void ConfigTable::setInstance(ConfigTable* table)
{
    g_table = table;
}

bool ConfigTable::loadConfigFile(const std::string& name)
{
    // Cleared before the file is even looked for, so the earlier entries are gone when loading
    // fails too.
    m_values.clear();
    FileUtils* files = FileUtils::getInstance();
    std::vector<std::uint8_t> bytes;
    return files && files->getDataFromFile(name, bytes) && PlistReader::readDictionary(bytes, m_values);
}

Value ConfigTable::getValue(const std::string& key, const Value& defaultValue) const
{
    auto found = m_values.find(key);
    // The default stands in only for an absent key; a stored empty value is returned as it is.
    return found == m_values.end() ? defaultValue : found->second;
}

void ConfigTable::setValue(const std::string& key, const Value& value)
{
    m_values[key] = value;
}

void ConfigTable::clear()
{
    m_values.clear();
}

}  // namespace platform
