#pragma once
// The six level choosers: one class per game over the shared chooser, each
// with its page statics and scene factory.

#include "games/GameGateSence.h"

namespace platform {
class Scene;
}

#define QUMFEN_GAME_GATE_SENCE(ClassName, game)                                                     \
    class ClassName : public GameGateSence {                                                        \
    public:                                                                                         \
        /* The page shown; kept across screens. */                                                  \
        static int curentPageNo;                                                                    \
        /* Whether entering the chooser (re)starts its music. */                                    \
        static bool changeBgMusic;                                                                  \
        /* Stores both in the statics and returns a new scene with a new chooser. */                \
        static platform::Scene* createScene(int curentPageNo, bool changeBgMusic);                  \
        /* A chooser layer; null when the layer set-up fails. */                                    \
        static ClassName* create();                                                                 \
        ClassName() : GameGateSence(game) {}                                                        \
    };

QUMFEN_GAME_GATE_SENCE(Game636GateSence, 636)
QUMFEN_GAME_GATE_SENCE(Game24GateSence, 24)
QUMFEN_GAME_GATE_SENCE(Game22GateSence, 22)
QUMFEN_GAME_GATE_SENCE(Game11GateSence, 11)
QUMFEN_GAME_GATE_SENCE(Game13GateSence, 13)
QUMFEN_GAME_GATE_SENCE(Game2GateSence, 2)

#undef QUMFEN_GAME_GATE_SENCE
