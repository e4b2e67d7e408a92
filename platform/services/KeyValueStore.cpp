/*
 * Picks the store that callers share: the installed one if there is one, otherwise an in-memory
 * SQLite store built on first use, whose values end with the process.
 */
#include "platform/services/KeyValueStore.h"

#include "platform/services/SqliteKeyValueStore.h"

namespace platform {

namespace {
KeyValueStore* g_store = nullptr;
}

KeyValueStore* KeyValueStore::getInstance()
{
    if (g_store) {
        return g_store;
    }
    static SqliteKeyValueStore memoryStore(":memory:");
    return &memoryStore;
}

void KeyValueStore::setInstance(KeyValueStore* store)
{
    g_store = store;
}

}  // namespace platform
