#pragma once
// Typed values under text keys that outlive the process. A set that returns
// true is durable, so flush() has nothing left to do. A read of a missing key
// gives the default; any other read gives the value last set in this run. A
// set that returns false was not (yet) made durable: a store whose file is
// only held by another process writes it once the file is free; a store that
// could not read its file at open never writes it in that run.

#include <cstdint>
#include <string>

namespace platform {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    // The installed store; before any is installed, a process-wide store
    // kept in memory only.
    static KeyValueStore* getInstance();
    // Installs `store` (not owned); null goes back to the in-memory store.
    static void setInstance(KeyValueStore* store);

    // The stored value, or `defaultValue` when the key is absent or unreadable.
    virtual bool getBoolForKey(const std::string& key, bool defaultValue = false) = 0;
    virtual std::int32_t getIntegerForKey(const std::string& key, std::int32_t defaultValue = 0) = 0;
    virtual float getFloatForKey(const std::string& key, float defaultValue = 0.f) = 0;
    virtual double getDoubleForKey(const std::string& key, double defaultValue = 0.0) = 0;
    virtual std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") = 0;

    // Stores the value durably; false when it is not (yet) durable.
    virtual bool setBoolForKey(const std::string& key, bool value) = 0;
    virtual bool setIntegerForKey(const std::string& key, std::int32_t value) = 0;
    virtual bool setFloatForKey(const std::string& key, float value) = 0;
    virtual bool setDoubleForKey(const std::string& key, double value) = 0;
    virtual bool setStringForKey(const std::string& key, const std::string& value) = 0;

    // True when a value is stored under `key`.
    virtual bool hasKey(const std::string& key) = 0;
    // Removes the key; false when the removal is not (yet) durable.
    virtual bool deleteValueForKey(const std::string& key) = 0;
    // A set that answered true is already durable: nothing to write.
    void flush() {}
};

}  // namespace platform
