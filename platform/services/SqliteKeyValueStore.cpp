/*
 * Serves reads from a map in memory and writes changes through to the file. The setters and the
 * removal go through change(), which updates m_entries first and then, with an open file, records
 * the key in m_held and tries to write. While writing fails, the keys stay in m_held and a
 * repeating Director timer tries again; success empties the set and stops the timer. Values are
 * looked up in m_entries at the moment of writing, so a key changed twice is saved with its latest
 * value.
 */
#include "platform/services/SqliteKeyValueStore.h"

#include <cstdio>

#include "platform/director/Director.h"
#include "platform/director/Scheduler.h"

namespace platform {

namespace {

const char* const kRetryTimer = "SqliteKeyValueStore.writeHeldChanges";

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const std::string& path, int openWaitMillis)
{
    // m_path stays empty here, which change() takes as the sign that memory is all there is and
    // answers true.
    if (path == ":memory:") {
        return;
    }
    m_path = path;
    const SqliteFileState state = m_file.open(path, openWaitMillis, m_entries);
    if (state == SqliteFileState::Healthy) {
        m_file.setBusyTimeout(kBusyTimeoutMillis);
        return;
    }
    reportUnreadable(state);
}

SqliteKeyValueStore::~SqliteKeyValueStore()
{
    // The timer's callback captures this, so it must be gone before the object is.
    Director::getInstance()->getScheduler()->unschedule(kRetryTimer, this);
    if (m_held.empty()) {
        return;
    }
    // Keys reach m_held only when the file is open, so from here on there is a connection to use.
    m_file.setBusyTimeout(kExitBusyTimeoutMillis);
    if (!m_file.write(m_held, m_entries)) {
        std::fprintf(stderr, "settings: %zu changed settings were not saved: %s is held by another process\n",
                     m_held.size(), m_path.c_str());
    }
}

void SqliteKeyValueStore::reportUnreadable(SqliteFileState state) const
{
    const char* why = state == SqliteFileState::Locked    ? "is held by another process"
                      : state == SqliteFileState::Damaged ? "is damaged and could not be set aside"
                                                          : "cannot be opened";
    std::fprintf(stderr, "settings: %s %s; this run starts from the defaults and saves no settings\n", m_path.c_str(),
                 why);
}

const KeyValueEntry* SqliteKeyValueStore::find(const std::string& key) const
{
    const auto entry = m_entries.find(key);
    return entry == m_entries.end() ? nullptr : &entry->second;
}

bool SqliteKeyValueStore::change(const std::string& key, std::optional<KeyValueEntry> entry)
{
    if (entry) {
        m_entries[key] = std::move(*entry);
    } else {
        m_entries.erase(key);
    }
    if (m_path.empty()) {
        return true;
    }
    if (!m_file.isOpen()) {
        return false;
    }
    // Taken before the insert, since afterwards the set is never empty. With nothing held, the
    // write is tried at once; with "a" already held, setting "b" just joins it and answers false
    // without waiting on the lock again.
    const bool othersHeld = !m_held.empty();
    m_held.insert(key);
    if (othersHeld) {
        return false;  // the timer writes them all together, at most once a second
    }
    return writeHeldChanges();
}

bool SqliteKeyValueStore::writeHeldChanges()
{
    if (m_held.empty()) {
        return true;
    }
    if (m_file.write(m_held, m_entries)) {
        m_held.clear();
        Director::getInstance()->getScheduler()->unschedule(kRetryTimer, this);
        return true;
    }
    scheduleRetry();
    return false;
}

void SqliteKeyValueStore::scheduleRetry()
{
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // A failed retry comes back here from the timer itself; leaving the running timer alone avoids
    // a second one.
    if (scheduler->isScheduled(kRetryTimer, this)) {
        return;
    }
    scheduler->schedule([this](float) { writeHeldChanges(); }, this, kRetrySeconds, Scheduler::REPEAT_FOREVER, 0.f,
                        false, kRetryTimer);
}

bool SqliteKeyValueStore::getBoolForKey(const std::string& key, bool defaultValue)
{
    const KeyValueEntry* entry = find(key);
    // Any stored kind can be read as a bool: the text "2" has integer 2 and gives true, while
    // "yes" has 0 and gives false.
    return entry ? entry->integer != 0 : defaultValue;
}

std::int32_t SqliteKeyValueStore::getIntegerForKey(const std::string& key, std::int32_t defaultValue)
{
    const KeyValueEntry* entry = find(key);
    // A stored number outside 32 bits keeps only its low 32 bits: 4294967297 reads as 1.
    return entry ? static_cast<std::int32_t>(entry->integer) : defaultValue;
}

float SqliteKeyValueStore::getFloatForKey(const std::string& key, float defaultValue)
{
    const KeyValueEntry* entry = find(key);
    return entry ? static_cast<float>(entry->number) : defaultValue;
}

double SqliteKeyValueStore::getDoubleForKey(const std::string& key, double defaultValue)
{
    const KeyValueEntry* entry = find(key);
    return entry ? entry->number : defaultValue;
}

std::string SqliteKeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    const KeyValueEntry* entry = find(key);
    return entry ? entry->text : defaultValue;
}

bool SqliteKeyValueStore::setBoolForKey(const std::string& key, bool value)
{
    return change(key, KeyValueEntry::ofInteger(Kind::Bool, value ? 1 : 0));
}

bool SqliteKeyValueStore::setIntegerForKey(const std::string& key, std::int32_t value)
{
    return change(key, KeyValueEntry::ofInteger(Kind::Integer, value));
}

bool SqliteKeyValueStore::setFloatForKey(const std::string& key, float value)
{
    return change(key, KeyValueEntry::ofReal(Kind::Float, value));
}

bool SqliteKeyValueStore::setDoubleForKey(const std::string& key, double value)
{
    return change(key, KeyValueEntry::ofReal(Kind::Double, value));
}

bool SqliteKeyValueStore::setStringForKey(const std::string& key, const std::string& value)
{
    return change(key, KeyValueEntry::ofText(value));
}

bool SqliteKeyValueStore::hasKey(const std::string& key)
{
    return find(key) != nullptr;
}

bool SqliteKeyValueStore::deleteValueForKey(const std::string& key)
{
    return change(key, std::nullopt);
}

}  // namespace platform
