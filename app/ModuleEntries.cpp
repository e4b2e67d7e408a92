/*
 * Turns an entry number into a new scene, picking word-card modules through two parallel arrays
 * and resuming them from the key-value store.
 */
#include "app/ModuleEntries.h"

#include <string>

#include "cards/WordCardSences.h"
#include "pinyin/Game404GateSence.h"
#include "platform/scene/Scene.h"
#include "platform/services/KeyValueStore.h"

using namespace platform;

Scene* openModuleEntry(int entry)
{
    using CardFactory = Scene* (*)(int, bool);
    static const CardFactory cardScenes[] = {
        &Game617GameSence::createScene, &Game618GameSence::createScene, &Game619GameSence::createScene,
        &Game620GameSence::createScene, &Game621GameSence::createScene, &Game622GameSence::createScene,
        &Game623GameSence::createScene, &Game625GameSence::createScene,
    };
    // Must match cardScenes index for index; 624 is absent from both, so entry 8, index 7, is 625.
    static const int cardModules[] = {617, 618, 619, 620, 621, 622, 623, 625};
    if (entry >= 1 && entry <= 8) {
        // Entry 3 reads "itemId_game619", or takes card 1 when nothing is stored.
        const int card =
            KeyValueStore::getInstance()->getIntegerForKey("itemId_game" + std::to_string(cardModules[entry - 1]), 1);
        return cardScenes[entry - 1](card, false);
    }
    if (entry == 9)
        return Game404GateSence::createScene(1);
    return nullptr;
}
