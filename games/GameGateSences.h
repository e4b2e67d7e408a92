#pragma once
// The level chooser of each game: one class per game number over the shared
// chooser, each with its own page statics. A game's row takes its number,
// its chooser's statics and its opener from chooserRow<N>().

#include "games/GameGateSence.h"
#include "games/GameRow.h"
#include "shell/SenceScene.h"

namespace platform {
class Scene;
}

// The level chooser of game N, which must be in the games list.
template <int N>
class LevelGateSence : public GameGateSence {
public:
    // The page shown; kept across screens.
    static inline int curentPageNo = 1;
    // Whether entering the chooser (re)starts its music.
    static inline bool changeBgMusic = true;

    // Stores both in the statics and returns a new scene with a new chooser.
    static platform::Scene* createScene(int curentPageNo, bool changeBgMusic)
    {
        LevelGateSence::curentPageNo = curentPageNo;
        LevelGateSence::changeBgMusic = changeBgMusic;
        return SenceScene::holding(create());
    }
    // A chooser layer; null when the layer set-up fails.
    static LevelGateSence* create() { return platform::createWithInit<LevelGateSence>(); }
    LevelGateSence() : GameGateSence(N) {}
};

// A row of game N wired to its chooser: the number, the page statics and the opener.
template <int N>
GameRow chooserRow()
{
    GameRow row;
    row.game = N;
    row.curentPageNo = &LevelGateSence<N>::curentPageNo;
    row.changeBgMusic = &LevelGateSence<N>::changeBgMusic;
    row.openChooser = &LevelGateSence<N>::createScene;
    return row;
}

using Game636GateSence = LevelGateSence<636>;
using Game24GateSence = LevelGateSence<24>;
using Game22GateSence = LevelGateSence<22>;
using Game11GateSence = LevelGateSence<11>;
using Game13GateSence = LevelGateSence<13>;
using Game2GateSence = LevelGateSence<2>;
