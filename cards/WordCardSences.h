#pragma once
// The classes of the eight word-card modules. Modules 617 to 623 share one
// card-scene implementation read from their profile row; every module shares
// the tracing and records implementations. Each class keeps its own statics.

#include "cards/Game625GameSence.h"
#include "cards/RecordsSence.h"
#include "cards/TracingSence.h"
#include "cards/WordCardModule.h"
#include "cards/WordCardModuleProfile.h"
#include "cards/WordCardSence.h"
#include "platform/base/Ref.h"
#include "shell/SenceScene.h"
#include "store/SqliteManager.h"

// The store operations of a module's table of saved tracings and its records back picture.
struct TracingTable {
    bool (SqliteManager::*create)();
    bool (SqliteManager::*remove)(int);
    const char* backPicture;
};
// The row of module N; every module has its own (below).
template <int N>
inline constexpr TracingTable tracingTable{};

template <int N>
const WordCardModule& wordCardModule();

// The card scene of module N (617 to 623).
template <int N>
class CardSence : public WordCardSence {
public:
    // The card the next card layer shows (1 to N's card count).
    static inline int itemNo = 1;
    // Whether auto-play is on.
    static inline bool isAutoPlay = false;

    // Stores both statics, then returns a new scene holding a new card layer;
    // null when the layer cannot be built.
    static platform::Scene* createScene(int itemNo, bool isAutoPlay)
    {
        CardSence::itemNo = itemNo;
        CardSence::isAutoPlay = isAutoPlay;
        return SenceScene::holding(create());
    }
    // A built card layer, or null when the build fails.
    static CardSence* create() { return platform::createWithInit<CardSence>(); }
    CardSence() : WordCardSence(wordCardModuleProfile<N>(), wordCardModule<N>()) {}
};

// The tracing scene of module N.
template <int N>
class WriteSence : public TracingSence {
public:
    // The card whose word is traced.
    static inline int itemNo = 1;
    // The 1-based character of that word being traced.
    static inline int currentWriteFontIndex = 1;

    // Stores both statics, then returns a new scene holding a new tracing layer;
    // null when the layer cannot be built.
    static platform::Scene* createScene(int itemNo, int fontIndex)
    {
        WriteSence::itemNo = itemNo;
        WriteSence::currentWriteFontIndex = fontIndex;
        return SenceScene::holding(create());
    }
    // A built tracing layer, or null when the build fails.
    static WriteSence* create() { return platform::createWithInit<WriteSence>(); }
    WriteSence() : TracingSence(wordCardModule<N>()) {}
};

// The records scene of module N.
template <int N>
class RecordSence : public RecordsSence {
public:
    // The card the back control returns to.
    static inline int itemNo = 1;

    // Stores the card, then returns a new scene holding a new records layer;
    // null when the layer cannot be built.
    static platform::Scene* createScene(int itemNo)
    {
        RecordSence::itemNo = itemNo;
        return SenceScene::holding(create());
    }
    // A built records layer, or null when the build fails.
    static RecordSence* create() { return platform::createWithInit<RecordSence>(); }
    RecordSence() : RecordsSence(wordCardModule<N>()) {}
};

using Game617GameSence = CardSence<617>;
using Game618GameSence = CardSence<618>;
using Game619GameSence = CardSence<619>;
using Game620GameSence = CardSence<620>;
using Game621GameSence = CardSence<621>;
using Game622GameSence = CardSence<622>;
using Game623GameSence = CardSence<623>;

using Game617WriteSence = WriteSence<617>;
using Game618WriteSence = WriteSence<618>;
using Game619WriteSence = WriteSence<619>;
using Game620WriteSence = WriteSence<620>;
using Game621WriteSence = WriteSence<621>;
using Game622WriteSence = WriteSence<622>;
using Game623WriteSence = WriteSence<623>;
using Game625WriteSence = WriteSence<625>;

using Game617RecordSence = RecordSence<617>;
using Game618RecordSence = RecordSence<618>;
using Game619RecordSence = RecordSence<619>;
using Game620RecordSence = RecordSence<620>;
using Game621RecordSence = RecordSence<621>;
using Game622RecordSence = RecordSence<622>;
using Game623RecordSence = RecordSence<623>;
using Game625RecordSence = RecordSence<625>;

template <>
inline constexpr TracingTable tracingTable<617>{&SqliteManager::createTable_font_game617,
                                                &SqliteManager::deleteTable_font_game617, "btn_fallback4.png"};
template <>
inline constexpr TracingTable tracingTable<618>{&SqliteManager::createTable_font_game618,
                                                &SqliteManager::deleteTable_font_game618, "btn_fallback.png"};
template <>
inline constexpr TracingTable tracingTable<619>{&SqliteManager::createTable_font_game619,
                                                &SqliteManager::deleteTable_font_game619, "btn_fallback3.png"};
template <>
inline constexpr TracingTable tracingTable<620>{&SqliteManager::createTable_font_game620,
                                                &SqliteManager::deleteTable_font_game620, "btn_fallback5.png"};
template <>
inline constexpr TracingTable tracingTable<621>{&SqliteManager::createTable_font_game621,
                                                &SqliteManager::deleteTable_font_game621, "btn_fallback4.png"};
template <>
inline constexpr TracingTable tracingTable<622>{&SqliteManager::createTable_font_game622,
                                                &SqliteManager::deleteTable_font_game622, "btn_fallback4.png"};
template <>
inline constexpr TracingTable tracingTable<623>{&SqliteManager::createTable_font_game623,
                                                &SqliteManager::deleteTable_font_game623, "btn_fallback.png"};
template <>
inline constexpr TracingTable tracingTable<625>{&SqliteManager::createTable_font_game625,
                                                &SqliteManager::deleteTable_font_game625, "btn_fallback4.png"};

// The module row of N, built once from its classes.
template <int N>
const WordCardModule& wordCardModule()
{
    static_assert(tracingTable<N>.backPicture != nullptr, "every module has its row of tracingTable");
    static const WordCardModule module = [] {
        WordCardModule m;
        m.number = N;
        m.createTable = tracingTable<N>.create;
        m.deleteRow = tracingTable<N>.remove;
        m.recordBackPicture = tracingTable<N>.backPicture;
        m.writeItemNo = &WriteSence<N>::itemNo;
        m.writeFontIndex = &WriteSence<N>::currentWriteFontIndex;
        m.recordItemNo = &RecordSence<N>::itemNo;
        m.writeScene = &WriteSence<N>::createScene;
        m.recordScene = &RecordSence<N>::createScene;
        if constexpr (N == 625) {
            m.cardCount = Game625GameSence::cardCount;
            m.singleCharacter = true;
            m.cardItemNo = &Game625GameSence::itemNo;
            m.cardAutoPlay = &Game625GameSence::isAutoPlay;
            m.cardScene = &Game625GameSence::createScene;
        } else {
            m.cardCount = wordCardModuleProfile<N>().cardCount;
            m.cardItemNo = &CardSence<N>::itemNo;
            m.cardAutoPlay = &CardSence<N>::isAutoPlay;
            m.cardScene = &CardSence<N>::createScene;
        }
        return m;
    }();
    return module;
}
