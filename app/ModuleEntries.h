#pragma once
// The module chooser's entries: which module each entry number opens.

namespace platform {
class Scene;
}

// Entries 1 to 8 open the word-card modules, each at its stored card
// "itemId_gameNNN" with auto-play off; entry 9 the pinyin chooser at page 1;
// null for any other entry.
platform::Scene* openModuleEntry(int entry);
