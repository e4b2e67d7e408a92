#pragma once
// What the shared card, tracing and records screens know of one word-card
// module: its number and cards, its store operations, the statics its
// classes keep and the factories of its three screens. Each module's classes
// hand their own row to the shared screens; nothing looks one up by number.

#include <string>

class SqliteManager;
namespace platform {
class Scene;
}

struct WordCardModule {
    int number = 617;
    int cardCount = 1;
    // Module 625: one character per card, the whole "game625_cn_%d" text.
    bool singleCharacter = false;
    // The records scene's back control.
    const char* recordBackPicture = "btn_fallback4.png";

    bool (SqliteManager::*createTable)() = nullptr;
    bool (SqliteManager::*deleteRow)(int) = nullptr;

    // The statics of the module's classes (they outlive every screen).
    int* cardItemNo = nullptr;
    bool* cardAutoPlay = nullptr;
    int* writeItemNo = nullptr;
    int* writeFontIndex = nullptr;
    int* recordItemNo = nullptr;

    // The factories of the module's screens; null when the layer cannot be built.
    platform::Scene* (*cardScene)(int itemNo, bool isAutoPlay) = nullptr;
    platform::Scene* (*writeScene)(int itemNo, int fontIndex) = nullptr;
    platform::Scene* (*recordScene)(int itemNo) = nullptr;

    // "gameNNN_" + rest, e.g. name("gamebg.png").
    std::string name(const std::string& rest) const;
    // "gameNNN_" + middle + n + suffix, formatted "%s%d%s" into a 255-byte buffer.
    std::string numbered(const std::string& middle, int n, const std::string& suffix) const;
    // The UI text of "gameNNN_" + middle + n (empty when the table lacks it).
    std::string text(const std::string& middle, int n) const;
    // The traced text of card n: the word (617 to 623) or the character (625).
    std::string modelText(int n) const;
};
